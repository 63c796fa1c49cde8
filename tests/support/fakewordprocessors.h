#pragma once

// A recording stand-in for HWP and MS Word. HWP carries out a command at once, reading the
// clipboard at that moment, unless it is hung or closes between being found and the command.

#include "exchange/wordprocessors.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class TFakeWordProcessors final : public TWordProcessorPlatform
{
public:
    // A command HWP has carried out, the class of the window it was sent to, and the
    // clipboard's text at that moment.
    struct THandledMessage {
        QString windowClass;
        quint32 message = 0;
        quintptr wParam = 0;
        qintptr lParam = 0;
        QString clipboardText;
    };

    // What Word holds and how it answers, shared with the objects attached to it.
    struct TWordState {
        bool running = false;
        bool refusing = false;
        int holdsAtMost = -1; // none
        int batch = 1;
        QStringList inserted;
    };

    explicit TFakeWordProcessors(std::function<QString()> readClipboard);

    // HWP runs with a main window of that class; any class name may be played.
    void RunHwp(const QString& windowClass);
    void CloseHwp();
    // HWP stops handling messages: every one sent to it times out.
    void HangHwp() { FHwpHung = true; }
    // HWP closes right after it is next found running, before a command reaches it.
    void CloseHwpOnceFound() { FHwpClosesOnceFound = true; }
    void RunWord();
    // Word processors attached before stay in the caller's hands but fail from now on.
    void CloseWord();
    // Word runs but reports an error on every call.
    void RefuseInserts() { FWord->refusing = true; }
    // Word takes texts until it holds that many, then refuses every further one.
    void RefuseInsertsAfter(int held) { FWord->holdsAtMost = held; }
    // Texts go into Word that many at a time, or at a flush, as a word processor that gathers
    // them does; a batch Word refuses is lost whole.
    void KeepInsertsBack(int batch) { FWord->batch = batch; }

    const QStringList& AskedClassNames() const { return FAskedClassNames; }
    // How often a word processor was asked to attach.
    int WordAttachRequests() const { return FWordAttachRequests; }
    const QList<THandledMessage>& HandledMessages() const { return FHandled; }
    // How long the last command sent to HWP was allowed to wait.
    std::chrono::milliseconds LastSendTimeout() const { return FLastSendTimeout; }
    // What HWP pasted, in order: the clipboard text of every paste command it handled.
    QStringList PastedTexts() const;
    // The texts Word inserted, in order.
    const QStringList& InsertedTexts() const;

    bool IsHwpRunning(const QString& windowClass) override;
    THwpDelivery PasteIntoHwp(const QString& windowClass, const THwpCommand& paste) override;
    TAutomationRef AttachWordProcessor() override;

private:
    // Whether HWP runs with a window of the class; one that closes once found closes now.
    bool FindHwp(const QString& windowClass);

    std::function<QString()> FReadClipboard;
    QString FHwpClass; // empty: HWP does not run
    bool FHwpHung = false;
    bool FHwpClosesOnceFound = false;
    std::chrono::milliseconds FLastSendTimeout{0};
    QStringList FAskedClassNames;
    int FWordAttachRequests = 0;
    QList<THandledMessage> FHandled;
    std::shared_ptr<TWordState> FWord = std::make_shared<TWordState>();
};
