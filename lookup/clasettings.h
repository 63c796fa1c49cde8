#pragma once

// The keys of section "성경절찾기" with the defaults every read passes, the order in which the
// mode writes them, and the lookup's options as the window and srvl both assemble them.

#include "base/outputswitchstates.h"
#include "lookup/lookupengine.h"
#include "lookup/referenceparser.h"
#include "settings/generaloptions.h"
#include "settings/outputswitchkeys.h"
#include "settings/paneappearance.h"
#include "store/catalogue.h"

#include <QString>

class TSettingsFile;

namespace ClaSKeys
{
inline const QString Section = QStringLiteral("성경절찾기");
inline const QString FontName = QStringLiteral("글꼴이름");
inline const QString FontSize = QStringLiteral("글꼴크기");
inline const QString Indent = QStringLiteral("들여쓰기");
inline const QString Book = QStringLiteral("책번호");
inline const QString Chapter = QStringLiteral("장번호");
inline const QString Verse = QStringLiteral("절번호");
inline const QString FontColor = QStringLiteral("글꼴색상");
inline const QString BackColor = QStringLiteral("배경색상");
inline const QString EmptyLine = QStringLiteral("빈줄");
inline const QString VersionName = QStringLiteral("판명추가");
inline const QString ToHan = QStringLiteral("성경절한글로");
inline const QString ToMSWord = QStringLiteral("성경절MSWord로");
inline const QString AfterDel = QStringLiteral("지운후에");
inline const TPaneAppearanceKeys Appearance = {Section, FontName,  FontSize,
                                               Indent,  FontColor, BackColor};
// In section "기타", written by the configuration dialog.
inline const QString NameLine = GeneralKeys::ClaSNameLine;
} // namespace ClaSKeys

namespace ClaSDefaults
{
inline const QString FontName = QStringLiteral("맑은 고딕");
constexpr int FontSize = 11;
constexpr int Indent = 40;
constexpr int Book = 0;
constexpr int Chapter = 1;
constexpr int Verse = 1;
constexpr int FontColor = 0;        // black
constexpr int BackColor = 15660537; // red 249, green 245, blue 238
constexpr bool EmptyLine = false;
constexpr bool VersionName = true;
constexpr bool NameLine = GeneralDefaults::ClaSNameLine;
inline const TPaneAppearance Appearance = {FontName, FontSize, Indent, FontColor, BackColor};
} // namespace ClaSDefaults

// The section and the keys of the two sending switches, for the shared output switches.
inline const TOutputSwitchKeys ClaSSwitchKeys = {ClaSKeys::Section, ClaSKeys::ToHan,
                                                 ClaSKeys::ToMSWord};

// Everything the mode writes to its section, as the controls and the pane hold it.
struct TClaSSection {
    TOutputSwitchStates switches;
    TClaSPosition position{ClaSDefaults::Book, ClaSDefaults::Chapter, ClaSDefaults::Verse};
    TPaneAppearance appearance = ClaSDefaults::Appearance;
    TVersionChecks checks{};
};

// Writes 성경절한글로, 성경절MSWord로, 지운후에, 책번호, 장번호, 절번호, 글꼴색상, 배경색상,
// 글꼴이름, 글꼴크기, 빈줄, 들여쓰기, 판명추가 and then the 27 translation keys, in that order.
void WriteClaSSection(TSettingsFile& ini, const TClaSSection& section);
// Every key of the section with its default; the switches and checks are read at every
// entry, the rest only at the first.
TClaSSection ReadClaSSection(const TSettingsFile& ini);

// The output keys of "기타" with the lookup's own switches; an output format outside 1..4
// counts as format 1.
TLookupOptions LookupOptionsOf(const TGeneralOptions& general, bool nameLine, bool versionName,
                               bool emptyLine);
