#pragma once

// A recording stand-in for HWP and MS Word. HWP handles posted messages the way a real
// window does, later: only when the caller waits for it (or the test lets it catch up), so a
// hand-over that replaces the clipboard too early shows in what HWP pasted.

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
    void RunWord();
    // Objects attached before stay in the caller's hands but fail from now on.
    void CloseWord();
    // Word runs but reports an error on every call.
    void RefuseInserts() { FWord->refusing = true; }

    // HWP handles what was posted but not yet waited for.
    void LetHwpCatchUp();
    int PendingMessageCount() const { return FPending.size(); }

    const QStringList& AskedClassNames() const { return FAskedClassNames; }
    const QStringList& AskedProgIds() const { return FAskedProgIds; }
    const QList<THandledMessage>& HandledMessages() const { return FHandled; }
    // What HWP pasted, in order: the clipboard text of every paste command it handled.
    QStringList PastedTexts() const;
    const QList<TWordCall>& WordCalls() const;
    // The texts Word inserted, in order.
    QStringList InsertedTexts() const;

    std::optional<TWindowHandle> FindTopLevelWindow(const QString& className) override;
    void PostWindowMessage(TWindowHandle window, quint32 message, quintptr wParam,
                           qintptr lParam) override;
    void WaitUntilHandled(TWindowHandle window, std::chrono::milliseconds timeout) override;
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
    QStringList FAskedClassNames;
    QStringList FAskedProgIds;
    QList<THandledMessage> FPending;
    QList<THandledMessage> FHandled;
    std::shared_ptr<TWordState> FWord = std::make_shared<TWordState>();
};
