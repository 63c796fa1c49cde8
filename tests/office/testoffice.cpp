#include "testoffice.h"

#include "exchange/libreoffice/officeprocesses.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>

using namespace Qt::StringLiterals;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace
{

const QString Soffice = QStringLiteral(SAROVEL_LIBREOFFICE_PROGRAM "/soffice");
constexpr std::chrono::milliseconds CallTimeout{10000};

// The office itself, run as our own child: its process id is the one we end, and it dies
// with the test even when the test itself is killed.
const QString Office = QStringLiteral(SAROVEL_LIBREOFFICE_PROGRAM "/soffice.bin");
// An office on a new profile sets it up, then ends with this code to be started again.
constexpr int RestartCode = 81;

} // namespace

TTestOffice::~TTestOffice()
{
    Stop();
}

QStringList TTestOffice::ProfileArguments() const
{
    return {u"-env:UserInstallation="_s +
            QUrl::fromLocalFile(FProfile.path()).toString(QUrl::FullyEncoded)};
}

// Unique among the offices of all test programs: the process id, and a count over all the
// offices of this one.
QString TTestOffice::UnusedPipeName()
{
    // Shared by all instances and raised before use, so process 4242 gets sarovel_test_4242_1
    // first, then sarovel_test_4242_2.
    static std::atomic<int> count{0};
    return u"sarovel_test_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(++count);
}

bool TTestOffice::Start(TShown shown, TProfile profile, std::chrono::milliseconds patience)
{
    if (!FProfile.isValid())
        return false;
    FPipeName = UnusedPipeName();
    QStringList arguments;
    if (profile == TProfile::Own) {
        arguments = ProfileArguments();
    } else {
        // The default profile is found through HOME, but XDG_CONFIG_HOME would take precedence
        // over it and lead to the real user's profile, so it is removed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, Home());
        environment.remove(u"XDG_CONFIG_HOME"_s);
        FProcess.setProcessEnvironment(environment);
    }
    arguments << u"--norestore"_s << u"--nologo"_s << u"--nodefault"_s << u"--nolockcheck"_s
              << u"--accept=pipe,name="_s + FPipeName + u";urp;"_s;
    if (shown == TShown::Headless)
        arguments << u"--headless"_s;
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed; the
    // setting survives the exec.
    FProcess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    const OUString pipe = ToOUString(FPipeName);
    QElapsedTimer waited;
    waited.start();
    FProcess.start(Office, arguments);
    // Patience is checked only between rounds, so a connection attempt under way can run past it.
    while (waited.elapsed() < patience.count()) {
        if (FProcess.state() == QProcess::NotRunning) {
            // Only code 81 leads to another start, with the same arguments; any other end gives up
            // at once instead of using up the patience.
            if (FProcess.exitCode() != RestartCode)
                return false;
            FProcess.start(Office, arguments);
        }
        try {
            // A failed or late attempt only means "not yet": the catch leaves FDesktop empty and
            // the loop goes round again.
            FDesktop = WithinTime(std::chrono::seconds{10}, [pipe] {
                return ConnectThroughPipe(pipe, std::chrono::milliseconds{200});
            });
        } catch (...) {
            FDesktop.clear();
        }
        if (FDesktop.is())
            return true;
        FProcess.waitForFinished(10); // lets the process's end be seen
    }
    return false;
}

TOfficeReach TTestOffice::ReachOnNewPipe()
{
    // The arguments are copied into the lambda and name the profile of TProfile::Own, so this
    // suits an office started that way.
    return {UnusedPipeName(), [arguments = ProfileArguments()](const QString& acceptString) {
                return RunOfficeCall(
                    Soffice, arguments + QStringList{u"--accept="_s + acceptString}, CallTimeout);
            }};
}

Reference<css::text::XTextDocument> TTestOffice::NewTextDocument()
{
    const Reference<css::frame::XComponentLoader> loader(FDesktop, UNO_QUERY_THROW);
    css::uno::Sequence<css::beans::PropertyValue> hidden(1);
    hidden.getArray()[0].Name = "Hidden";
    // Hidden is set to false because Type needs the view cursor of the document's controller.
    hidden.getArray()[0].Value <<= false;
    return {loader->loadComponentFromURL("private:factory/swriter", "_blank", 0, hidden),
            UNO_QUERY_THROW};
}

QStringList TTestOffice::Paragraphs(const Reference<css::text::XTextDocument>& document)
{
    const Reference<css::container::XEnumerationAccess> text(document->getText(), UNO_QUERY_THROW);
    QStringList paragraphs;
    const Reference<css::container::XEnumeration> all = text->createEnumeration();
    while (all->hasMoreElements()) {
        // Throws on an element that is no text range, such as a table; an empty document gives one
        // empty string.
        const Reference<css::text::XTextRange> paragraph(all->nextElement(), UNO_QUERY_THROW);
        paragraphs.append(ToQString(paragraph->getString()));
    }
    return paragraphs;
}

void TTestOffice::Type(const Reference<css::text::XTextDocument>& document, const QString& text)
{
    const Reference<css::text::XText> body = document->getText();
    body->insertString(body->getEnd(), ToOUString(text), false);
    const Reference<css::frame::XModel> model(document, UNO_QUERY_THROW);
    const Reference<css::text::XTextViewCursorSupplier> views(model->getCurrentController(),
                                                              UNO_QUERY_THROW);
    // The insert goes through the text, not the view, so the cursor is moved separately; false
    // moves it without selecting.
    views->getViewCursor()->gotoEnd(false);
}

void TTestOffice::CloseDocuments()
{
    if (FDesktop.is())
        CloseDocumentsOf(FDesktop);
}

void TTestOffice::CloseDocumentsOf(const Reference<css::frame::XDesktop2>& desktop)
{
    const Reference<css::container::XEnumeration> open =
        desktop->getComponents()->createEnumeration();
    while (open->hasMoreElements()) {
        // Components that cannot be closed this way are skipped rather than ending the loop with
        // an exception.
        const Reference<css::util::XCloseable> document(open->nextElement(), UNO_QUERY);
        if (document.is())
            document->close(true);
    }
}

// SIGSTOP only asks the office to stop: one of its threads takes the signal when it next
// runs and stops the others, and until then, on a busy machine, another may still answer a
// call. The office's parent hears when the last of them has stopped.
void TTestOffice::Freeze()
{
    const auto pid = static_cast<pid_t>(OfficePid());
    if (pid == 0)
        return;
    ::kill(pid, SIGSTOP);
    siginfo_t state{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &state, WSTOPPED | WEXITED | WNOWAIT) == -1 &&
           errno == EINTR) {
    }
}

void TTestOffice::Thaw()
{
    if (const qint64 pid = OfficePid())
        ::kill(static_cast<pid_t>(pid), SIGCONT);
}

void TTestOffice::Kill()
{
    FProcess.kill();
    FProcess.waitForFinished();
    FDesktop.clear();
}

void TTestOffice::Stop()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    // A frozen office could not answer the calls below; SIGCONT does nothing to one that runs.
    Thaw();
    try {
        const Reference<css::frame::XDesktop2> desktop = FDesktop;
        WithinTime(CallTimeout, [desktop] {
            CloseDocumentsOf(desktop);
            desktop->terminate();
        });
    } catch (...) {
        // An office that ends while it answers, or does not answer: ended below.
    }
    FDesktop.clear();
    if (!FProcess.waitForFinished(static_cast<int>(CallTimeout.count()))) {
        FProcess.kill();
        FProcess.waitForFinished();
    }
}
