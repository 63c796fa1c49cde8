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
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <csignal>

using namespace Qt::StringLiterals;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace
{

const QString Soffice = QStringLiteral(SAROVEL_LIBREOFFICE_PROGRAM "/soffice");
constexpr std::chrono::milliseconds CallTimeout{10000};

// The child of parent running soffice.bin: the office itself (started by any of the
// parent's threads).
qint64 OfficeChildOf(qint64 parent)
{
    const QDir tasks(u"/proc/%1/task"_s.arg(parent));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + u"/children"_s));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& pid : children.readAll().split(' ')) {
            const QString exe =
                QFile::symLinkTarget(u"/proc/%1/exe"_s.arg(QString::fromLatin1(pid)));
            if (!pid.isEmpty() && exe.endsWith(u"/soffice.bin"_s))
                return pid.toLongLong();
        }
    }
    return 0;
}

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
    FProcess.start(Soffice, arguments);
    if (!FProcess.waitForStarted())
        return false;
    try {
        const OUString pipe = ToOUString(FPipeName);
        FDesktop =
            WithinTime(patience, [pipe, patience] { return ConnectThroughPipe(pipe, patience); });
    } catch (...) {
        FDesktop.clear(); // no answer within the patience
    }
    FOfficePid = OfficeChildOf(FProcess.processId());
    return FDesktop.is() && FOfficePid != 0;
}

TOfficeReach TTestOffice::ReachOnNewPipe()
{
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
        const Reference<css::util::XCloseable> document(open->nextElement(), UNO_QUERY);
        if (document.is())
            document->close(true);
    }
}

void TTestOffice::Freeze()
{
    ::kill(static_cast<pid_t>(FOfficePid), SIGSTOP);
}

void TTestOffice::Thaw()
{
    ::kill(static_cast<pid_t>(FOfficePid), SIGCONT);
}

void TTestOffice::Stop()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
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
        if (FOfficePid)
            ::kill(static_cast<pid_t>(FOfficePid), SIGKILL);
        FProcess.kill();
        FProcess.waitForFinished();
    }
}
