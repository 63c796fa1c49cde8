#pragma once

#include <QString>

// Directory of the running executable, ending in '/'. Taken from the executable's own path,
// never from the working directory or the command line.
QString ExeDir();
// Points ExeDir at dir (tests); an empty dir takes it from the running executable again.
void SetExeDir(const QString& dir);
// The file name of a program: name, or name.exe on Windows.
inline QString ProgramFile(const QString& name)
{
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}
