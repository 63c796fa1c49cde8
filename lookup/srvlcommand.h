#pragma once

// The command-line tool srvl: "srvl lookup REFERENCE" prints the lines the lookup would
// append to the result pane, with the settings of srvl.opt beside the executable.

#include <QStringList>

class QTextStream;

// Exit codes: the lookup wrote verses (or help was asked for); it was refused or stopped (a
// message, a missing data file, a wrong argument); nothing was found.
constexpr int SrvlFound = 0;
constexpr int SrvlFailed = 1;
constexpr int SrvlNotFound = 2;

// arguments: the command line without the program name. The shared objects must be set up.
int RunSrvl(const QStringList& arguments, QTextStream& out, QTextStream& err);
