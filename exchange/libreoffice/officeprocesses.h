#pragma once

// The offices of this user that run beside the program, and the short soffice calls that
// hand a running office a request.

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

struct TRunningOffice {
    qint64 pid = 0;
    QString programFolder; // the folder of its soffice.bin, where its soffice stands
};

// An office of this user that runs on the default profile, the one a soffice call of this
// program reaches: started without "-env:UserInstallation=", as from the desktop menu, with
// our HOME. Offices on profiles of their own (converters, tests) are never asked.
std::optional<TRunningOffice> FindUserOffice();

// Runs soffice with the arguments and waits for it to end, at most the timeout (then it is
// ended: it is our own process); true when it ended normally. A running office of the same
// profile takes the arguments over and the call ends at once.
bool RunOfficeCall(const QString& soffice, const QStringList& arguments,
                   std::chrono::milliseconds timeout);

// The socket file of a UNO pipe of this user, where the office creates it.
QString PipeSocketPath(const QString& pipeName);
// The user who owns the file at the pipe's socket path when it is another user (by name,
// else by id); empty when no file stands there or it is ours.
QString PipeTakenByAnotherUser(const QString& pipeName);
