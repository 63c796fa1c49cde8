// The editing, saving, printing and sending commands of the main window.

#include "app/widgets/fsarovel.h"

void TfrmSarovel::btnSelectAllClick() {}

void TfrmSarovel::btnCopyClick() {}

void TfrmSarovel::btnPasteClick() {}

void TfrmSarovel::btnDeleteAllClick() {}

void TfrmSarovel::btnSaveClick() {}

void TfrmSarovel::btnPrintClick() {}

void TfrmSarovel::btnToHWPClick() {}

void TfrmSarovel::btnToMSWordClick() {}
