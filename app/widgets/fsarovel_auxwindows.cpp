// The configuration dialog, help, home page, about box and input examples, opened from the
// main window.

#include "app/widgets/fsarovel.h"

#include "settings/generaloptions.h"
#include "settings/sharedsettings.h"

#include "auxwindows/widgets/desktopopen.h"
#include "auxwindows/widgets/fabout.h"
#include "settings/widgets/fconfig.h"

// The stay-on-top option, the name lines and the highlight colours are not re-read here:
// they take effect where they are read next (start-up, the first entry into a mode).
void TfrmSarovel::btnConfigClick()
{
    if (ExecConfigDialog(this))
        ReapplyGeneralOptions();
}

void TfrmSarovel::btnHelpClick()
{
    OpenHelpFile(this);
}

void TfrmSarovel::btnHomeClick()
{
    OpenHomePage(HomePageAddress(SettingsFile()));
}

void TfrmSarovel::btnAboutClick()
{
    ShowAboutBox(this, windowTitle());
}
