#pragma once

// "srvl sync": a BibleSync member on the command line, for scripts and for checking a
// classroom's network. It listens and prints each event as a line (what, who, which verse),
// or sends one reference; the passphrase, the name and this machine or the network come from
// the section "BibleSync" of srvl.opt unless the options say otherwise. Exit codes: SrvlFound
// when it listened or sent, SrvlFailed when the command line or reference was refused or the
// group could not be joined.
// The session itself runs in a program of its own, srvl-sync (cli/sync/), the one command-line
// program that links the network: srvl hands the run over to it.

#include <QStringList>

#include <optional>

class QTextStream;

// Long enough to hear every speaker's beacon once.
constexpr int MaxSeconds = 24 * 60 * 60;

struct TSyncArguments {
    std::optional<QString> send;
    QString bible = QStringLiteral("KJV");
    std::optional<int> seconds;
    std::optional<bool> network;
    std::optional<QString> passphrase;
    std::optional<QString> name;
    bool help = false;
};

// arguments: after "sync". Throws TUsageError.
TSyncArguments ParseSyncArguments(const QStringList& arguments);

// The help of srvl sync, Korean first.
QString SrvlSyncHelp();
// Gives the help, or refuses the command line, or hands the run over to srvl-sync beside the
// executable with the arguments (programhandover.h). Throws TUsageError.
int RunSrvlSyncProgram(const QStringList& arguments, QTextStream& out, QTextStream& err);
