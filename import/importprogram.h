#pragma once

// srvl-import, the program that reads SWORD modules, and the lines it writes for the import
// window: the window runs it as srvl import runs it, so the window's list and import are the
// command's own, and a module that libsword cannot read never takes the window with it.

#include "import/biblemodule.h"

#include <QString>

#include <optional>

// srvl-import beside the executable; it is there only where the program was built with SWORD.
QString ImportProgramPath();

// With --list: one module a line, its fields separated by tabs (ModuleTableLine).
inline const QString TableOption = QStringLiteral("--table");
// While it reads a module: how far it has come, in lines of ProgressLine on the standard
// output, each written as soon as it is known.
inline const QString ProgressOption = QStringLiteral("--progress");

// "engKJV2006eb\tKJV\tKing James Version\ten\tKJV\tPublic Domain"; a tab or line break in a
// field becomes a blank.
QString ModuleTableLine(const TModuleInfo& module);
std::optional<TModuleInfo> ParseModuleTableLine(const QString& line);

// "progress 1200 31102"
QString ProgressLine(int done, int total);
struct TImportProgress {
    int done = 0;
    int total = 0;
};
std::optional<TImportProgress> ParseProgressLine(const QString& line);
