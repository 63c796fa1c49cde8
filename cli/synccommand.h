#pragma once

// "srvl sync": a BibleSync member on the command line, for scripts and for checking a
// classroom's network. It listens and prints each event as a line (what, who, which verse),
// or sends one reference; the passphrase, the name and this machine or the network come from
// the section "BibleSync" of srvl.opt unless the options say otherwise. Exit codes: SrvlFound
// when it listened or sent, SrvlFailed when the command line or reference was refused or the
// group could not be joined.

#include <QStringList>

class QTextStream;

// The help of srvl sync, Korean first.
QString SrvlSyncHelp();
// arguments: after "sync". The shared objects must be set up. Throws TUsageError.
int RunSrvlSync(const QStringList& arguments, QTextStream& out, QTextStream& err);
