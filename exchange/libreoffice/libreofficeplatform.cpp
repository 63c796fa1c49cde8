#include "exchange/libreoffice/libreofficeplatform.h"

#include "exchange/libreoffice/officeprocesses.h"
#include "exchange/libreoffice/unocalls.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>

#include <QFileInfo>
#include <QTimer>

#include <thread>
#include <utility>

#include <unistd.h>

using namespace Qt::StringLiterals;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace
{

QString AcceptString(const QString& pipeName)
{
    return u"pipe,name="_s + pipeName + u";urp;"_s;
}

// Inserts at the view cursor of one document. A run of inserts (one command) keeps the
// document's controllers locked, so that Writer lays the text out once when the run is over
// rather than after every insert. The run is over when no insert has come for a moment: a
// word search lets the event loop run between its inserts, and an unlock there would have
// Writer lay out the whole document again each time.
//
// Each call to the office costs about a millisecond whatever its length, so the texts of a
// run after its first are gathered and sent together when the program returns to its event
// loop, when a large batch is full, or on Flush. The first insert of a run goes at once, so a
// document closed since the attach fails there. A gathered batch that fails is lost whole,
// and every later insert fails, so that what the document holds is always the first
// TakenTexts() texts (a batch the office took too long for may still land once it answers).
class TWriterInsertion final : public TAttachedWordProcessor
{
public:
    explicit TWriterInsertion(Reference<css::text::XTextDocument> document)
        : FDocument(std::move(document))
    {
        FRunEnd.setSingleShot(true);
        FRunEnd.setInterval(RunPause);
        QObject::connect(&FRunEnd, &QTimer::timeout, [this] { EndRun(); });
        FSendGathered.setSingleShot(true);
        FSendGathered.setInterval(0);
        QObject::connect(&FSendGathered, &QTimer::timeout, [this] { SendGatheredLater(); });
    }
    ~TWriterInsertion() override { EndRun(); }

    void Insert(const QString& text) override
    {
        ThrowIfFailed();
        FRunEnd.start();
        if (!FCursor.is()) {
            Failing([&] {
                BeginRun();
                Send(WriterParagraphs(text));
            });
            ++FTaken;
            return;
        }
        FGathered += WriterParagraphs(text);
        ++FGatheredTexts;
        if (FGathered.size() >= FullBatch)
            SendGathered();
        else
            FSendGathered.start();
    }

    void Flush() override
    {
        ThrowIfFailed();
        SendGathered();
    }

    qsizetype TakenTexts() const override { return FTaken; }

private:
    // How long after an insert the next one still belongs to the same run.
    static constexpr std::chrono::milliseconds RunPause{100};
    static constexpr qsizetype FullBatch = 64 * 1024;

    void ThrowIfFailed() const
    {
        if (FFailed)
            throw AutomationError(u"The document no longer takes text."_s);
    }

    // Runs a step with the office; a failure is reported as AutomationError and fails every
    // later insert.
    template <typename Step> void Failing(const Step& step)
    {
        try {
            step();
        } catch (const css::uno::Exception& error) {
            FFailed = true;
            throw AutomationError(ToQString(error.Message));
        } catch (const TOfficeTimeout&) {
            FFailed = true;
            throw AutomationError(u"The office did not answer in time."_s);
        }
    }

    void BeginRun()
    {
        const Reference<css::frame::XModel> model(FDocument, UNO_QUERY_THROW);
        FCursor = WithinTime(OfficeStepTimeout, [model] {
            model->lockControllers();
            const Reference<css::text::XTextViewCursorSupplier> views(model->getCurrentController(),
                                                                      UNO_QUERY_THROW);
            return views->getViewCursor();
        });
        FLocked = model;
    }

    void Send(const QString& text) const
    {
        const Reference<css::text::XTextViewCursor> cursor = FCursor;
        const OUString unoText = ToOUString(text);
        WithinTime(OfficeStepTimeout, [cursor, unoText] {
            cursor->getText()->insertString(cursor.get(), unoText, false);
        });
    }

    void SendGathered()
    {
        FSendGathered.stop();
        if (FGathered.isEmpty())
            return;
        const QString text = std::exchange(FGathered, QString());
        const qsizetype texts = std::exchange(FGatheredTexts, 0);
        Failing([&] { Send(text); });
        FTaken += texts;
    }

    // From the event loop, where no caller hears of a failure: the next insert or the flush
    // does.
    void SendGatheredLater()
    {
        try {
            SendGathered();
        } catch (const AutomationError&) {
        }
    }

    void EndRun()
    {
        SendGatheredLater();
        FCursor.clear();
        if (!FLocked.is())
            return;
        const Reference<css::frame::XModel> model = std::exchange(FLocked, {});
        try {
            WithinTime(OfficeStepTimeout, [model] { model->unlockControllers(); });
        } catch (...) {
            // A document closed or an office gone meanwhile has nothing left to unlock.
        }
    }

    Reference<css::text::XTextDocument> FDocument;
    Reference<css::text::XTextViewCursor> FCursor; // set during a run
    Reference<css::frame::XModel> FLocked;         // the model whose controllers are locked
    QString FGathered;                             // texts of the run not sent yet
    qsizetype FGatheredTexts = 0;                  // how many texts FGathered holds
    qsizetype FTaken = 0;
    bool FFailed = false;
    QTimer FRunEnd;
    QTimer FSendGathered;
};

} // namespace

QString WriterParagraphs(const QString& text)
{
    QString paragraphs = text;
    paragraphs.replace(u"\r\n"_s, u"\r"_s);
    paragraphs.replace(u'\n', u'\r');
    return paragraphs;
}

TOfficeReach UserOfficeReach()
{
    // The pipe's socket carries the user's id in its path already (see PipeSocketPath); the
    // name carries it too, so that a pipe left by another user's office is never ours.
    return {u"sarovel_%1"_s.arg(getuid()), [](const QString& acceptString) {
                const std::optional<TRunningOffice> office = FindUserOffice();
                return office && RunOfficeCall(office->programFolder + u"/soffice"_s,
                                               {u"--accept="_s + acceptString}, OfficeStepTimeout);
            }};
}

namespace
{

// The office was asked to listen on the pipe, but the file at its socket path takes no
// connection: one the office could not replace with its own socket.
struct TPipeRefused {
};

// Connects to the office on the reach's pipe; when none listens there, asks the running
// office to, and waits for the pipe to open. Throws TPipeRefused when it did not open
// although a file stands where it would.
Reference<css::frame::XDesktop2> ConnectToOffice(const TOfficeReach& reach)
{
    const OUString pipe = ToOUString(reach.pipeName);
    auto connect = [pipe](std::chrono::milliseconds patience) {
        return WithinTime(OfficeStepTimeout + patience,
                          [pipe, patience] { return ConnectThroughPipe(pipe, patience); });
    };
    if (auto desktop = connect(std::chrono::milliseconds{0}); desktop.is())
        return desktop;
    if (!reach.askToListen(AcceptString(reach.pipeName)))
        return {};
    // The office opens the pipe a moment after the call has handed it over.
    Reference<css::frame::XDesktop2> desktop = connect(OfficeStepTimeout);
    if (!desktop.is() && QFileInfo::exists(PipeSocketPath(reach.pipeName)))
        throw TPipeRefused();
    return desktop;
}

QString PipeOfAnotherUserMessage(const QString& socket, const QString& owner)
{
    return u"MS Word로 보내기 위해서는 LibreOffice Writer에 연결해야 하는데, 연결 통로 %1을(를) "
           u"다른 사용자(%2)가 차지하고 있습니다."_s.arg(socket, owner);
}

QString PipeRefusedMessage(const QString& socket)
{
    return u"MS Word로 보내기 위해서는 LibreOffice Writer에 연결해야 하는데, 연결 통로 %1이(가) "
           u"연결을 받지 않습니다."_s.arg(socket);
}

} // namespace

struct TLibreOfficePlatform::TOffice {
    Reference<css::frame::XDesktop2> desktop; // null until connected, and after a failure
};

TLibreOfficePlatform::TLibreOfficePlatform(TOfficeReach reach)
    : FReach(std::move(reach)), FOffice(std::make_shared<TOffice>())
{
}

TLibreOfficePlatform::~TLibreOfficePlatform() = default;

TWordTexts TLibreOfficePlatform::WordTexts() const
{
    return {u"MS Word로 보내기 위해서는 LibreOffice Writer에 문서가 먼저 열려 있어야 합니다."_s,
            u"MS Word로 보내기 위해서는 먼저 LibreOffice Writer에 문서가 열려 있어야 합니다."_s,
            u"열려 있는 LibreOffice Writer 문서로 보내기 (Ctrl+M)"_s,
            u"열려 있는 LibreOffice Writer 문서로 직접 보냄"_s};
}

QString TLibreOfficePlatform::UnreachableMessage() const
{
    return FUnreachable;
}

TAutomationRef TLibreOfficePlatform::AttachWordProcessor()
{
    FUnreachable.clear();
    const QString socket = PipeSocketPath(FReach.pipeName);
    if (const QString owner = PipeTakenByAnotherUser(FReach.pipeName); !owner.isEmpty()) {
        FUnreachable = PipeOfAnotherUserMessage(socket, owner);
        return nullptr;
    }
    // A kept connection whose office has ended since is dropped, and the office that may run
    // now is reached anew, once.
    for (;;) {
        const bool kept = FOffice->desktop.is();
        try {
            if (!kept)
                FOffice->desktop = ConnectToOffice(FReach);
            const Reference<css::frame::XDesktop2> desktop = FOffice->desktop;
            if (!desktop.is())
                return nullptr;
            const Reference<css::text::XTextDocument> document =
                WithinTime(OfficeStepTimeout, [desktop] { return FrontTextDocument(desktop); });
            if (!document.is())
                return nullptr;
            return std::make_shared<TWriterInsertion>(document);
        } catch (const css::lang::DisposedException&) {
            FOffice->desktop.clear();
            if (!kept)
                return nullptr;
        } catch (const css::uno::Exception&) {
            FOffice->desktop.clear();
            return nullptr;
        } catch (const TOfficeTimeout&) {
            FOffice->desktop.clear();
            return nullptr;
        } catch (const TPipeRefused&) {
            FUnreachable = PipeRefusedMessage(socket);
            return nullptr;
        }
    }
}
