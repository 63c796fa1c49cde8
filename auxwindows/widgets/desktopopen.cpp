#include "auxwindows/widgets/desktopopen.h"

#include "auxwindows/auxtexts.h"
#include "auxwindows/manualpages.h"
#include "auxwindows/widgets/fhelp.h"
#include "base/widgets/messagebox.h"

#include <QDesktopServices>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

DesktopOpenHook& DesktopOpenHookSlot()
{
    static DesktopOpenHook hook;
    return hook;
}

// A desktop that cannot open the request is not reported.
void OpenOnDesktop(const QUrl& url)
{
    if (DesktopOpenHookSlot())
        return DesktopOpenHookSlot()(url);
    QDesktopServices::openUrl(url);
}

} // namespace

void SetDesktopOpenHook(DesktopOpenHook hook)
{
    DesktopOpenHookSlot() = std::move(hook);
}

void OpenHelpFile(QWidget* owner)
{
    const QString path = HelpFilePath();
    if (QFileInfo(path).isFile())
        OpenOnDesktop(QUrl::fromLocalFile(path));
    else if (!ShowHelpWindow(owner))
        ShowMessage(MissingManualMessage());
}

// Tests that record the requests stand for a desktop with a browser.
void OpenHomePage(const QString& address)
{
    const QUrl url = WebAddress(address);
    if (url.isEmpty())
        return;
    if (!DesktopOpenHookSlot() && !WebBrowserAvailable()) {
        ShowMessage(NoWebBrowserMessage(address));
        return;
    }
    OpenOnDesktop(url);
}
