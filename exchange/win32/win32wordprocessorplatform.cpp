/*
 * Adapts the plain Win32 functions to the word processor platform's interface. Arguments go in as
 * UTF-16 strings, and window handles and message parameters pass through unchanged. Delivery
 * results and automation failures are translated on the way out, so callers meet only the
 * platform's own enum and AutomationError.
 */
#include "exchange/win32/win32wordprocessorplatform.h"

#include "exchange/win32/win32automation.h"
#include "exchange/win32/win32window.h"

namespace
{

class TWin32AutomationObject final : public TAutomationObject
{
public:
    // The object must not be null, because CallMethod uses it unchecked.
    explicit TWin32AutomationObject(std::shared_ptr<Win32::TDispatchObject> object)
        : FObject(std::move(object))
    {
    }

    void CallMethod(const QString& name, const QString& argument) override
    {
        try {
            // Only TAutomationFailure is translated; any other exception passes through. Its
            // what() text was built as UTF-8, which is why the handler decodes it that way.
            FObject->CallMethod(name.toStdU16String(), argument.toStdU16String());
        } catch (const Win32::TAutomationFailure& failure) {
            // The object's own description, or the system's text, with the code.
            throw AutomationError(QString::fromUtf8(failure.what()));
        }
    }

private:
    std::shared_ptr<Win32::TDispatchObject> FObject;
};

TWordProcessorPlatform::TDelivery FromWin32(Win32::TDelivery delivery)
{
    // Without a default label, compilers can warn when a new delivery value has no case here.
    switch (delivery) {
    case Win32::TDelivery::Handled:
        return TWordProcessorPlatform::TDelivery::Handled;
    case Win32::TDelivery::WindowGone:
        return TWordProcessorPlatform::TDelivery::WindowGone;
    case Win32::TDelivery::TimedOut:
        return TWordProcessorPlatform::TDelivery::TimedOut;
    }
    return TWordProcessorPlatform::TDelivery::TimedOut; // every value is handled above
}

} // namespace

std::optional<TWordProcessorPlatform::TWindowHandle>
TWin32WordProcessorPlatform::FindTopLevelWindow(const QString& className)
{
    return Win32::FindTopLevelWindow(className.toStdU16String());
}

TWordProcessorPlatform::TDelivery
TWin32WordProcessorPlatform::SendWindowMessage(TWindowHandle window, quint32 message,
                                               quintptr wParam, qintptr lParam,
                                               std::chrono::milliseconds timeout)
{
    return FromWin32(Win32::SendWindowMessage(window, message, wParam, lParam, timeout));
}

TAutomationRef TWin32WordProcessorPlatform::AttachToRunningObject(const QString& progId)
{
    std::shared_ptr<Win32::TDispatchObject> object =
        Win32::AttachToRunningObject(progId.toStdU16String());
    // Null is passed on rather than wrapped, so callers can test the result itself to learn that
    // nothing is running.
    if (!object)
        return nullptr;
    return std::make_shared<TWin32AutomationObject>(std::move(object));
}
