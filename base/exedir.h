#pragma once

#include <QString>

// Directory of the running executable, ending in '/'. Taken from the executable's own path,
// never from the working directory or the command line.
QString ExeDir();
// Points ExeDir at dir (tests); an empty dir takes it from the running executable again.
void SetExeDir(const QString& dir);
