#include "exchange/libreoffice/officeprocesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

bool OwnedByUser(const QFileInfo& entry)
{
    return entry.ownerId() == getuid();
}

// The arguments a process was started with, or its environment ("environ").
QList<QByteArray> ProcessStrings(const QString& procDir, const QString& name)
{
    QFile file(procDir + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\0');
}

// The value of a variable in an environment ("NAME=value" entries); none when it is unset.
std::optional<QByteArray> Variable(const QList<QByteArray>& environment, const char* name)
{
    const QByteArray prefix = QByteArray(name).append('=');
    for (const QByteArray& entry : environment)
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return std::nullopt;
}

// The default profile lies in the configuration folder of HOME (or XDG_CONFIG_HOME): an
// office started with other values has another profile, which a soffice call of ours would
// not reach; it would start an office of its own on ours.
bool SharesOurDefaultProfile(const QList<QByteArray>& environment)
{
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
        const std::optional<QByteArray> ours =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        if (Variable(environment, name) != ours)
            return false;
    }
    return true;
}

bool UsesOwnProfile(const QList<QByteArray>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QByteArray& argument) {
        return argument.startsWith("-env:UserInstallation=");
    });
}

} // namespace

std::optional<TRunningOffice> FindUserOffice()
{
    const QDir proc(u"/proc"_s);
    for (const QFileInfo& entry : proc.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.fileName().toLongLong(&isPid);
        if (!isPid || !OwnedByUser(entry))
            continue;
        const QFileInfo program(QFile::symLinkTarget(entry.filePath() + u"/exe"_s));
        if (program.fileName() != u"soffice.bin"_s)
            continue;
        if (!UsesOwnProfile(ProcessStrings(entry.filePath(), u"cmdline"_s)) &&
            SharesOurDefaultProfile(ProcessStrings(entry.filePath(), u"environ"_s)))
            return TRunningOffice{pid, program.absolutePath()};
    }
    return std::nullopt;
}

bool RunOfficeCall(const QString& soffice, const QStringList& arguments,
                   std::chrono::milliseconds timeout)
{
    QProcess call;
    call.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    call.setStandardOutputFile(QProcess::nullDevice());
    call.start(soffice, arguments);
    if (!call.waitForFinished(static_cast<int>(timeout.count()))) {
        call.kill();
        call.waitForFinished(1000);
        return false;
    }
    return call.exitStatus() == QProcess::NormalExit && call.exitCode() == 0;
}

// A UNO pipe named N is the Unix socket /tmp/OSL_PIPE_<uid>_N that the office creates under
// the user's id and umask; connecting to it needs write permission on the socket, which the
// umask keeps from other users. What it cannot prevent is another user creating that name
// first, in the shared /tmp, to catch what is sent: such a socket is refused.
QString PipeSocketPath(const QString& pipeName)
{
    return u"/tmp/OSL_PIPE_%1_%2"_s.arg(getuid()).arg(pipeName);
}

QString PipeTakenByAnotherUser(const QString& pipeName)
{
    const QFileInfo socket(PipeSocketPath(pipeName));
    if (!socket.exists() || OwnedByUser(socket))
        return {};
    const QString owner = socket.owner();
    return owner.isEmpty() ? QString::number(socket.ownerId()) : owner;
}
