#pragma once

// Typing as a user does, Hangul included.

#include <QString>

class QWidget;

// QTest's key clicks know ASCII only; a Hangul syllable comes as a key event with its text.
void TypeText(QWidget* widget, const QString& text);
