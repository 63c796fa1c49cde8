#pragma once

// The keys of section "성구찾기" with the defaults every read passes, the order in which the
// mode writes them, and the word search's options as the window and srvl both assemble them.

#include "base/outputswitchstates.h"
#include "settings/generaloptions.h"
#include "settings/outputswitchkeys.h"
#include "settings/paneappearance.h"
#include "store/catalogue.h"
#include "wordsearch/wordsearchengine.h"

#include <QString>

#include <array>

class TSettingsFile;

namespace WordSKeys
{
inline const QString Section = QStringLiteral("성구찾기");
inline const QString FindKind = QStringLiteral("찾기방법");
inline const QString ToHan = QStringLiteral("성구한글로");
inline const QString ToMSWord = QStringLiteral("성구MSWord로");
inline const QString FontColor = QStringLiteral("글꼴색상");
inline const QString BackColor = QStringLiteral("배경색상");
inline const QString Scope1 = QStringLiteral("범위선택1");
inline const QString Scope2 = QStringLiteral("범위선택2");
inline const QString FontName = QStringLiteral("글꼴이름");
inline const QString FontSize = QStringLiteral("글꼴크기");
inline const QString Indent = QStringLiteral("들여쓰기");
// Written last, after the translation keys; a file without it reads as off.
inline const QString IgnoreSpaces = QStringLiteral("띄어쓰기무시");
inline const TPaneAppearanceKeys Appearance = {Section, FontName,  FontSize,
                                               Indent,  FontColor, BackColor};
// Written by the configuration dialog, read at the first entry.
inline const std::array<QString, MaxSearchWords> WordColors = HighlightKeys::Words;
// In section "기타", written by the configuration dialog.
inline const QString NameLine = GeneralKeys::WordSNameLine;
} // namespace WordSKeys

namespace WordSDefaults
{
inline const QString FindKind = QStringLiteral("AND");
constexpr int FontColor = 0;        // black
constexpr int BackColor = 15335162; // red 250, green 254, blue 233
inline const QString Scope1 = QStringLiteral("01 창");
inline const QString Scope2 = QStringLiteral("66 계");
inline const QString FontName = QStringLiteral("맑은 고딕");
constexpr int FontSize = 11;
constexpr int Indent = 40;
constexpr bool IgnoreSpaces = false;
inline const TPaneAppearance Appearance = {FontName, FontSize, Indent, FontColor, BackColor};
constexpr std::array<int, MaxSearchWords> WordColors = HighlightDefaults::Words;
constexpr bool NameLine = GeneralDefaults::WordSNameLine;
} // namespace WordSDefaults

// The section and the keys of the two sending switches, for the shared output switches.
inline const TOutputSwitchKeys WordSSwitchKeys = {WordSKeys::Section, WordSKeys::ToHan,
                                                  WordSKeys::ToMSWord};

// Everything the mode writes to its section, as the controls and the pane hold it.
struct TWordSSection {
    QString findKind = WordSDefaults::FindKind;
    TOutputSwitchStates switches;
    TPaneAppearance appearance = WordSDefaults::Appearance;
    QString scope1 = WordSDefaults::Scope1;
    QString scope2 = WordSDefaults::Scope2;
    TVersionChecks checks{};
    bool ignoreSpaces = WordSDefaults::IgnoreSpaces; // "띄어쓰기 무시"
};

// Writes 찾기방법, 성구한글로, 성구MSWord로, 지운후에, 글꼴색상, 배경색상, 범위선택1, 범위선택2,
// 글꼴이름, 글꼴크기, 들여쓰기, 빈줄, 판명추가, the 27 translation keys and 띄어쓰기무시, in that
// order.
void WriteWordSSection(TSettingsFile& ini, const TWordSSection& section);
// Every key of the section with its default; the switches and checks are read at every
// entry, the rest only at the first.
TWordSSection ReadWordSSection(const TSettingsFile& ini);
std::array<int, MaxSearchWords> ReadWordColors(const TSettingsFile& ini);

// The book index of a range box's text: its first two characters as a number, less one.
// Throws ConvertError when they are not a number.
int ScopeBookIndex(const QString& scopeText);

// The brackets and reference position of "기타" with the word search's own switches.
TWordSOptions WordSOptionsOf(const TGeneralOptions& general, bool nameLine, bool versionName,
                             bool emptyLine);
