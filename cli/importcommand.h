#pragma once

// "srvl import MODULE SLOT" turns an installed Bible module into the seven data files of a
// translation slot. The module library lives in its own program, srvl-import, built only where
// SWORD is; srvl hands the command over to it.

#include "import/biblemodule.h"

#include <QStringList>

class QTextStream;

// The help of srvl import, Korean first.
QString SrvlImportHelp();

// The library's modules folder when the command line names one (--modules DIR), else empty.
// Throws TUsageError.
QString ModulesFolderArgument(const QStringList& arguments);

// arguments: after "import". Throws TUsageError.
int RunSrvlImport(const QStringList& arguments, TBibleModules& modules, QTextStream& out,
                  QTextStream& err);

// Runs srvl-import beside the executable with the arguments and passes on what it prints and
// its exit code.
int RunSrvlImportProgram(const QStringList& arguments, QTextStream& out, QTextStream& err);
