// The configuration dialog, help, home page, about box and input examples, opened from the
// main window.

#include "app/widgets/fsarovel.h"

void TfrmSarovel::btnConfigClick() {}

void TfrmSarovel::btnHelpClick() {}

void TfrmSarovel::btnHomeClick() {}

void TfrmSarovel::btnAboutClick() {}

void TfrmSarovel::SpeedButton14Click() {}
