// The configuration dialog, help, home page, about box, input examples and the import window,
// opened from the main window.

#include "app/widgets/fsarovel.h"

#include "settings/generaloptions.h"
#include "settings/sharedsettings.h"

#include "auxwindows/widgets/desktopopen.h"
#include "auxwindows/widgets/fabout.h"
#include "base/widgets/messagebox.h"
#include "import/widgets/fimport.h"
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

void TfrmSarovel::pmnImportClick()
{
    if (!ImportAvailable()) {
        ShowMessage(ImportUnavailableMessage());
        return;
    }
    TfrmImport window(this);
    connect(&window, &TfrmImport::Imported, this, [this](int slot) {
        MarkMissingFiles(Versions);
        for (TSarovelMode* mode : FModes)
            mode->DataFilesChanged();
        TVersionChecks checks = VersionChecks();
        checks[slot] = true;
        SetVersionChecks(checks);
    });
    window.exec();
}
