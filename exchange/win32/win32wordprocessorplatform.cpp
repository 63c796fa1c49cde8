/*
 * Carries out the hand-overs to HWP and MS Word through the Win32 helpers, converting texts to
 * UTF-16 and results to the program's own types. HWP is looked up by window class for every
 * request, while Word is attached once and wrapped in an object that its holder keeps using. Win32
 * failures leave here as AutomationError or THwpDelivery values.
 */
#include "exchange/win32/win32wordprocessorplatform.h"

#include "exchange/win32/win32automation.h"
#include "exchange/win32/win32window.h"

using namespace Qt::StringLiterals;

namespace
{

class TWin32WordBasic final : public TAttachedWordProcessor
{
public:
    explicit TWin32WordBasic(std::shared_ptr<Win32::TDispatchObject> object)
        : FObject(std::move(object))
    {
    }

    // The first failure is final: later calls throw without reaching Word, so no text can land
    // after a gap. If the second of three texts fails, TakenTexts stays at 1 and the third is not
    // sent.
    void Insert(const QString& text) override
    {
        if (FFailed)
            throw AutomationError(u"MS Word refused an earlier text."_s);
        try {
            FObject->CallMethod(Win32::WordInsertMethod, text.toStdU16String());
            // Counted only after CallMethod has returned, so a text that threw is left out.
            ++FTaken;
        } catch (const Win32::TAutomationFailure& failure) {
            FFailed = true;
            // The object's own description, or the system's text, with the code.
            throw AutomationError(QString::fromUtf8(failure.what()));
        }
    }

    // Each call returns once Word has the text.
    qsizetype TakenTexts() const override { return FTaken; }

private:
    std::shared_ptr<Win32::TDispatchObject> FObject;
    qsizetype FTaken = 0;
    bool FFailed = false;
};

// A window that vanished during the paste becomes NotRunning, the same answer as a window that was
// not found.
THwpDelivery FromWin32(Win32::TDelivery delivery)
{
    switch (delivery) {
    case Win32::TDelivery::Handled:
        return THwpDelivery::Done;
    case Win32::TDelivery::WindowGone:
        return THwpDelivery::NotRunning;
    case Win32::TDelivery::TimedOut:
        return THwpDelivery::TimedOut;
    }
    return THwpDelivery::TimedOut; // every value is handled above
}

} // namespace

bool TWin32WordProcessorPlatform::IsHwpRunning(const QString& windowClass)
{
    return Win32::FindTopLevelWindow(windowClass.toStdU16String()).has_value();
}

// The program holds no handle of HWP's window: each paste finds it anew.
THwpDelivery TWin32WordProcessorPlatform::PasteIntoHwp(const QString& windowClass,
                                                       const THwpCommand& paste)
{
    const auto window = Win32::FindTopLevelWindow(windowClass.toStdU16String());
    if (!window)
        return THwpDelivery::NotRunning;
    return FromWin32(Win32::SendWindowMessage(*window, paste.message, paste.wParam, paste.lParam,
                                              paste.timeout));
}

TAutomationRef TWin32WordProcessorPlatform::AttachWordProcessor()
{
    std::shared_ptr<Win32::TDispatchObject> object = Win32::AttachToRunningWordBasic();
    // Null passes on as "not attached"; TWin32WordBasic calls through its pointer untested and
    // must not be built around one.
    if (!object)
        return nullptr;
    return std::make_shared<TWin32WordBasic>(std::move(object));
}
