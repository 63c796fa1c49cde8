#pragma once

// The fixed catalogue: 66 books (labels, chapter and verse counts, data-file groups) and
// 27 translations (version slots), plus the logic over the 27 translation check states.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

constexpr int BookCount = 66; // book index 0..65, 0 = 창세기
constexpr int OldTestamentBooks = 39;
constexpr int MaxChapters = 150;
constexpr int VersionCount = 27;   // version slot 0..26
constexpr int KoreanVersions = 15; // slots 0..14 Korean, 15..26 English

// "01 창" … "66 계"; the abbreviation alone is the label from its fourth character on.
const QStringList& BookShortLabels();
// "01 창세기" … "66 요한계시록".
const QStringList& BookFullLabels();
// Caption of the view's book-picker button; the abbreviation except "스(라)" and "에(더)".
QString BookPickerCaption(int book);
// The abbreviation ("창") and the full name ("창세기"): the labels from their fourth character.
QString BookAbbreviation(int book);
QString BookFullName(int book);

// Book index of an abbreviation or full name ("창", "창세기"; "스" and "에" too).
std::optional<int> FindBookIndex(const QString& name);

// Chapters of a book (1..150); callers keep book in 0..65.
int BookChapterCounts(int book);
// Verses of a chapter 1..150 of a book; 0 past the book's last chapter.
int BookVerseCounts(int book, int chapter);

struct TVersionInfo {
    QString checkBox;    // "cbNKRV"
    QString caption;     // "개정(&Q)"
    QString hint;        // "개역개정판"
    QString settingsKey; // "개역개정판"
    QString prefix;      // "kornkrv"; the letter case is part of the file names
    QString label;       // "개정"
    QString viewName;    // "개역개정판"
};

const std::array<TVersionInfo, VersionCount>& VersionTable();
// The Label column by slot.
const QStringList& VersionLabels();

// The check state of each translation's box, by slot.
using TVersionChecks = std::array<bool, VersionCount>;

// What the word search and the lookup walk: the prefix of every checked slot, "False" for the
// others.
inline const QString NotCheckedPrefix = QStringLiteral("False");
struct TCheckedVersions {
    std::array<QString, VersionCount> FVersionPrefix;
    std::array<QString, VersionCount> FVersionLabel; // stale for unchecked slots
    bool IsChecked(int slot) const { return FVersionPrefix[slot] != NotCheckedPrefix; }
};

void BuildCheckedVersions(const TVersionChecks& checks, TCheckedVersions& versions);
// The order a new section gets its translation keys in; it is not slot order.
const QStringList& VersionKeysInSaveOrder();
// The slot of a translation's settings key; the key must be one of the table's.
int SlotOfSettingsKey(const QString& key);
// Without a stored state only "바른성경" and "바른국한문" (slots 4 and 5) are checked.
bool CheckedByDefault(int slot);

// The four quick selections A, E, K, U.
TVersionChecks AllVersionsChecked();
TVersionChecks EnglishVersionsChecked();
TVersionChecks KoreanVersionsChecked();
TVersionChecks NoVersionChecked();
