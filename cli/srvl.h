#pragma once

// The command-line tool srvl and its subcommands.

#include <QStringList>

class QTextStream;

// arguments: the command line without the program name. The shared objects must be set up.
int RunSrvl(const QStringList& arguments, QTextStream& out, QTextStream& err);
