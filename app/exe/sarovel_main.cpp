#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "app/widgets/wordprocessorplatform.h"
#include "base/errors.h"
#include "base/runningmark.h"
#include "base/widgets/messagebox.h"

#include <exception>

// An error while the window is created or first shown ends the program after its box.
int main(int argc, char* argv[])
{
    HoldRunningMark();
    TSarovelApplication app(argc, argv);
    InitSharedObjects();
    try {
        TfrmSarovel window;
        window.UseWordProcessorPlatform(SystemWordProcessorPlatform());
        window.ShowAndStart();
        return TSarovelApplication::exec();
    } catch (const SarovelError& error) {
        ShowErrorBox(error.message());
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
