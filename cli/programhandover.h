#pragma once

// A subcommand whose work lives in a program of its own (srvl sync in srvl-sync, which links
// the network that srvl does without) hands the whole run over to it: the program gets the
// same standard input, output and error, so what it writes reaches the user line by line as it
// is written, and its exit code is srvl's. On POSIX srvl becomes the program (exec); on Windows
// it starts the program on its own channels and waits for it. One file per system:
// programhandover_posix.cpp and programhandover_win.cpp.

#include <QStringList>

#include <optional>

// Runs program with the arguments in srvl's place. Returns the program's exit code (never, on
// POSIX, where srvl has become the program), or nothing when it could not be started.
std::optional<int> HandOverTo(const QString& program, const QStringList& arguments);
