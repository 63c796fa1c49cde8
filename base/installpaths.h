#pragma once

// Where the program finds what it reads and keeps what it writes. A program run from its
// build folder (or any folder of its own it may write) keeps everything beside itself. An
// installed program, whose folder it cannot write or which has an installed data folder
// ../share/sarovel/ beside it, keeps the settings in the user's configuration folder and
// finds data beside itself, in the user's data folder, then in the installed data folder.

#include <QString>
#include <QStringList>

// ExeDir() + "../share/sarovel/", cleaned; ends in '/'.
QString InstalledDataDir();
// $XDG_DATA_HOME/sarovel/ (~/.local/share/sarovel/ by default), on Windows
// %APPDATA%/sarovel/; ends in '/'.
QString UserDataDir();
// $XDG_CONFIG_HOME/sarovel/ (~/.config/sarovel/ by default), on Windows %APPDATA%/sarovel/;
// ends in '/'.
QString UserConfigDir();

// True when srvl.opt already lies beside the executable, or when the executable's folder can
// be written and no installed data folder stands beside it.
bool KeepsFilesBesideExecutable();

// The folders searched for a data file, in order: ExeDir() alone for a program that keeps its
// files beside itself, else ExeDir(), UserDataDir(), InstalledDataDir().
QStringList DataFileDirs();
// The first of DataFileDirs() that holds name; when none does, the place where the user would
// add it: the first of DataFileDirs() or the user's data folder.
QString FindDataFile(const QString& name);
