#pragma once

// Fonts on a system without the Windows Korean fonts: the names the program asks for and
// stores ("굴림", "맑은 고딕", ...) stay as they are and are drawn with installed Korean fonts.

#include <QFont>
#include <QStringList>

// The Korean families installed on this system, and which of them have fixed pitch.
struct TKoreanFamilies {
    QStringList families;
    QStringList fixedPitch;
};

// The families that draw a Windows font name, best first: the Windows faces under their
// English names (Gulim, Malgun Gothic) where present, then Noto Sans CJK KR or Noto Serif
// CJK KR, else the Nanum families; "굴림체" takes a monospaced Korean face. When none
// of the preferred families is installed, any fixed-pitch Korean family (for 굴림체) or the first
// Korean family. Empty for a name that has no substitute.
QStringList KoreanSubstitutesFor(const QString& windowsName, const TKoreanFamilies& installed);

// Maps "굴림", "굴림체", "맑은 고딕" and "MS Sans Serif" to installed Korean
// families by KoreanSubstitutesFor, unless a font of that name is installed itself.
void InstallKoreanFontSubstitutes();

class QComboBox;

// The families for the three font lists: sorted, without the vertical-writing "@" names, and
// one entry for a family that several foundries ship ("Nimbus Sans [urw]" is "Nimbus Sans").
QStringList FontListNames(QStringList families);
// FontListNames of the installed families, under their Korean names where a font has one
// (나눔고딕 for NanumGothic), and of the Windows names drawn by substitutes.
QStringList InstalledFontListNames();
// The family name a font gives itself in Korean, from its OpenType name table; empty for a font
// without one.
QString KoreanFamilyName(const QString& family);
// Fills a font list with names (InstalledFontListNames): its drop-down as wide as the longest
// name, and the Windows names that a substitute draws in italics, their hint naming the font
// that draws them.
void FillFontList(QComboBox* list, const QStringList& names);

// "굴림" 12 pixels, the font of the main window and the translation panel.
QFont GulimFont();
