#pragma once

// "srvl lookup REFERENCE" prints the lines the lookup would append to the result pane, with
// the settings of srvl.opt beside the executable.

#include <QStringList>

class QTextStream;

// The help of srvl lookup, Korean first.
QString SrvlLookupHelp();
// arguments: after "lookup". The shared objects must be set up. Throws TUsageError.
int RunSrvlLookup(const QStringList& arguments, QTextStream& out, QTextStream& err);
