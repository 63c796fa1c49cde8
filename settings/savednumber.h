#pragma once

// Number boxes of a mode that must hold an integer when its section is saved.

#include <QString>
#include <QStringList>

// The box's number; for a text that is none, lastValid, with the complaint naming the box
// added to complaints, so that the save goes on and tells the user once.
int NumberToSave(const QString& text, int lastValid, const QString& boxName,
                 QStringList& complaints);
