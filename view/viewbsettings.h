#pragma once

// The keys of section "성경보기" with the defaults every read passes, the whole section read
// and written in the order the view uses, and the view's display options as the window and
// srvl both assemble them.

#include "settings/paneappearance.h"
#include "view/chapterlines.h"
#include "view/panelayout.h"

#include <QString>
#include <QStringList>

#include <array>

class TSettingsFile;
struct TGeneralOptions;

namespace ViewBKeys
{
inline const QString Section = QStringLiteral("성경보기");
inline const QString EmptyLine = QStringLiteral("빈줄");
inline const QString Book = QStringLiteral("책명");
inline const QString Chapter = QStringLiteral("장수");
inline const QString All = QStringLiteral("책장절");
inline const QString JangJeol = QStringLiteral("장절");
inline const QString VersionName = QStringLiteral("판명추가");
inline const QString WinNum = QStringLiteral("창수");
inline const QString WinShape = QStringLiteral("창모양");
inline const QString Connect = QStringLiteral("창연결");
// The keys below are per pane: the pane number 0..7 follows the name ("번역판3").
inline const QString Version = QStringLiteral("번역판");
inline const QString FontName = QStringLiteral("글꼴이름");
inline const QString FontSize = QStringLiteral("글꼴크기");
inline const QString Indent = QStringLiteral("들여쓰기");
inline const QString FontColor = QStringLiteral("글꼴색상");
inline const QString BackColor = QStringLiteral("배경색상");
} // namespace ViewBKeys

// "번역판" and pane 3 give "번역판3".
QString PaneKey(const QString& key, int pane);
// "글꼴이름3" and the other appearance keys of pane 3.
TPaneAppearanceKeys PaneAppearanceKeys(int pane);

namespace ViewBDefaults
{
constexpr bool EmptyLine = false;
constexpr int Book = 0;
constexpr int Chapter = 1;
constexpr bool All = true;
constexpr bool JangJeol = false;
constexpr bool VersionName = true;
inline const QString WinNum = QStringLiteral("2");
inline const QString WinShape = QStringLiteral("세로");
constexpr bool Connect = true;
inline const QString Version = QStringLiteral("바른성경");
// The font name defaults to this one where it is installed, otherwise to the second.
inline const QString FontName = QStringLiteral("맑은 고딕");
inline const QString FallbackFontName = QStringLiteral("굴림");
constexpr int FontSize = 11;
constexpr int Indent = 40;   // points
constexpr int FontColor = 0; // black
// An unlinked pane's own place.
constexpr int PaneBook = 1;
constexpr int PaneChapter = 1;
} // namespace ViewBDefaults

// The stored default background of each pane, colours 0x00BBGGRR: F3FDEE, EAFBFD, FDF1E1,
// FEEFFC, E4FDE1, FBE6E3, E8E9D8, EFF5F5 as red, green, blue.
int DefaultBackColor(int pane);

struct TViewBPaneSettings {
    QString FPaneVersion;
    TPaneAppearance appearance{QString(), ViewBDefaults::FontSize, ViewBDefaults::Indent,
                               ViewBDefaults::FontColor, 0};
    // The pane's own place, kept only while the panes are unlinked.
    int FPaneBook = ViewBDefaults::PaneBook;
    int FPaneChapter = ViewBDefaults::PaneChapter;
};

struct TViewBSettings {
    bool emptyLine = ViewBDefaults::EmptyLine;
    int FViewBook = ViewBDefaults::Book;
    int FViewChapter = ViewBDefaults::Chapter;
    bool all = ViewBDefaults::All;
    bool jangJeol = ViewBDefaults::JangJeol;
    bool versionName = ViewBDefaults::VersionName;
    QString winNum = ViewBDefaults::WinNum;
    QString winShape = ViewBDefaults::WinShape;
    bool connect = ViewBDefaults::Connect;
    std::array<TViewBPaneSettings, MaxViewPanes> panes;
};

// Every key of the section with its default. A stored count or arrangement that is not one of
// the items, and a book outside 0..65, count as their defaults.
TViewBSettings ReadViewBSettings(const TSettingsFile& ini, const QString& defaultFontName);
// Every key in the order the view saves them; the panes' own places only when unlinked.
void WriteViewBSettings(TSettingsFile& ini, const TViewBSettings& settings);

// The translations of the panes that the stored count and arrangement show, the first pane
// first.
QStringList ShownPaneVersions(const TViewBSettings& settings);

// The options of a load: the view's brackets of "기타" and its four switches.
TViewOptions ViewOptionsOf(const TGeneralOptions& general, bool all, bool jangJeol,
                           bool versionName, bool emptyLine);
