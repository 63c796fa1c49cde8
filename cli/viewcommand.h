#pragma once

// "srvl view REFERENCE": the lines the Bible view puts into its panes for a typed reference,
// one translation after another or side by side in terminal columns, with the settings of
// srvl.opt beside the executable. Exit codes: SrvlFound when the chapter was shown,
// SrvlFailed when the reference or the command line was refused (the message on standard
// error), SrvlNotFound when a pane lacks the typed verse (the chapter is still shown).

#include <QStringList>

class QTextStream;

// The help of srvl view, Korean first.
QString SrvlViewHelp();
// arguments: after "view". The shared objects must be set up. Throws TUsageError.
int RunSrvlView(const QStringList& arguments, QTextStream& out, QTextStream& err);
