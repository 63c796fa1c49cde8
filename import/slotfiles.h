#pragma once

// Where an import puts a translation's seven data files, and their writing: all seven or none.

#include "import/importedbible.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// Where the program looks for data first that the user may write: beside the executable for
// a program that keeps its files there, else the user's data folder.
QString ImportFolder();

// prefix + "1.bdf" … prefix + "7.bdf"
QStringList SlotFileNames(const QString& prefix);
// The names among them that stand in dir (ending in '/').
QStringList ExistingSlotFiles(const QString& dir, const QString& prefix);

// Writes the seven files into dir (made when missing), replacing files of the same names: each
// is written beside its place first and only then moved there, so a failure leaves the folder
// as it was. Returns why it failed, or an empty text.
QString WriteSlotFiles(const QString& dir, const QString& prefix,
                       const std::array<QByteArray, GroupCount>& contents);
