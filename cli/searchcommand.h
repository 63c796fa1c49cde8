#pragma once

// "srvl search WORD1 [WORD2 [WORD3]]" prints the lines a word search puts into an empty result
// pane, with the settings of srvl.opt beside the executable.

#include <QStringList>

class QTextStream;

// The help of srvl search, Korean first.
QString SrvlSearchHelp();
// arguments: after "search". The shared objects must be set up. Throws TUsageError.
int RunSrvlSearch(const QStringList& arguments, QTextStream& out, QTextStream& err);
