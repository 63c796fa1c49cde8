#pragma once

// A recording stand-in for HWP and MS Word. HWP handles a sent message at once, reading the
// clipboard at that moment, unless it is hung or closes between being found and the message.

#include "exchange/wordprocessors.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class TFakeWordProcessors final : public TWordProcessorPlatform
{
public:
    // A message HWP has handled, with the clipboard's text at that moment.
    struct THandledMessage {
        TWindowHandle window = 0;
        quint32 message = 0;
        quintptr wParam = 0;
        qintptr lParam = 0;
        QString clipboardText;
    };
    struct TWordCall {
        QString method;
        QString argument;
    };

    explicit TFakeWordProcessors(std::function<QString()> readClipboard);

    // HWP runs with a main window of that class; any class name may be played.
    void RunHwp(const QString& windowClass);
    void CloseHwp();
    // HWP stops handling messages: every one sent to it times out.
    void HangHwp() { FHwpHung = true; }
    // HWP closes right after its window is next found, before a message reaches it.
    void CloseHwpOnceFound() { FHwpClosesOnceFound = true; }
    void RunWord();
    // Objects attached before stay in the caller's hands but fail from now on.
    void CloseWord();
    // Word runs but reports an error on every call.
    void RefuseInserts() { FWord->refusing = true; }

    const QStringList& AskedClassNames() const { return FAskedClassNames; }
    const QStringList& AskedProgIds() const { return FAskedProgIds; }
    const QList<THandledMessage>& HandledMessages() const { return FHandled; }
    // How long the last message sent to HWP was allowed to wait.
    std::chrono::milliseconds LastSendTimeout() const { return FLastSendTimeout; }
    // What HWP pasted, in order: the clipboard text of every paste command it handled.
    QStringList PastedTexts() const;
    const QList<TWordCall>& WordCalls() const;
    // The texts Word inserted, in order.
    QStringList InsertedTexts() const;

    std::optional<TWindowHandle> FindTopLevelWindow(const QString& className) override;
    TDelivery SendWindowMessage(TWindowHandle window, quint32 message, quintptr wParam,
                                qintptr lParam, std::chrono::milliseconds timeout) override;
    TAutomationRef AttachToRunningObject(const QString& progId) override;

    static constexpr TWindowHandle HwpWindow = 0x1f00;

private:
    struct TWordState {
        bool running = false;
        bool refusing = false;
        QList<TWordCall> calls;
    };

    std::function<QString()> FReadClipboard;
    QString FHwpClass; // empty: HWP does not run
    bool FHwpHung = false;
    bool FHwpClosesOnceFound = false;
    std::chrono::milliseconds FLastSendTimeout{0};
    QStringList FAskedClassNames;
    QStringList FAskedProgIds;
    QList<THandledMessage> FHandled;
    std::shared_ptr<TWordState> FWord = std::make_shared<TWordState>();
};
