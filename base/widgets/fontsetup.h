#pragma once

// Fonts on a system without the Windows Korean fonts: the names the program asks for and
// stores ("굴림", "맑은 고딕", ...) stay as they are and are drawn with installed Korean fonts.

#include <QFont>
#include <QStringList>

// Maps "굴림", "굴림체", "맑은 고딕" and "MS Sans Serif" to installed Korean families:
// the Nanum fonts when present, otherwise any family that writes Korean.
void InstallKoreanFontSubstitutes();

// The families for the three font lists: sorted, without the vertical-writing "@" names.
QStringList FontListNames(QStringList families);
// FontListNames of the installed families and of the Windows names drawn by substitutes.
QStringList InstalledFontListNames();

// "굴림" 12 pixels, the font of the main window and the translation panel.
QFont GulimFont();
