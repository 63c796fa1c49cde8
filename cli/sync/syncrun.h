#pragma once

// srvl-sync's work: "srvl sync" in a BibleSync group on the network (see cli/synccommand.h).

#include <QStringList>

class QTextStream;

// arguments: after "sync". The shared objects must be set up. Reports a refused command line
// on err.
int RunSrvlSync(const QStringList& arguments, QTextStream& out, QTextStream& err);
