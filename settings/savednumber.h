#pragma once

// Number boxes of a mode that must hold an integer when its section is saved.

#include <QString>
#include <QStringList>

#include <optional>

// The number a box holds while it is typed into; none while it holds none, so that the pane
// keeps its value until the text is a number again and the save tells the user once.
std::optional<int> TypedNumber(const QString& text);

// The box's number; for a text that is none, lastValid, with the complaint naming the box
// added to complaints, so that the save goes on and tells the user once.
int NumberToSave(const QString& text, int lastValid, const QString& boxName,
                 QStringList& complaints);

struct TSizeAndIndent {
    int fontSize = 0;
    int indent = 0;
};

// The font size ("글꼴 크기") and indent ("들여쓰기") boxes every mode saves: a box that holds
// no number saves the value in use instead and adds its complaint.
TSizeAndIndent SizeAndIndentToSave(const QString& sizeText, int sizeInUse,
                                   const QString& indentText, int indentInUse,
                                   QStringList& complaints);
