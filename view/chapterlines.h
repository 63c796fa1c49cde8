#pragma once

// One chapter as a pane of the view shows it: a line per verse, labelled and bracketed by the
// view's options, each carrying the chapter and verse it shows so that panes can be aligned
// by verse without reading their text.

#include <QList>
#include <QString>

#include <optional>

class TBibleFileCache;

// The display options read at every load: the four switches of pnlTBViewB and the view's
// brackets of "기타" (one character or empty each).
struct TViewOptions {
    bool FAll = true;         // "책(&B)": book name, chapter and verse
    bool FJangJeol = false;   // "장(&T)": chapter and verse only; wins over FAll
    bool FVersionName = true; // "판(&0)": the translation's short label after the label
    bool FEmptyLine = false;  // "줄(&1)": an empty line after each verse
    QString FViewCiteOpen = QStringLiteral("(");
    QString FViewCiteClose = QStringLiteral(")");
    QString FViewBodyOpen;
    QString FViewBodyClose;
};

// A line of a pane. Chapter and verse are 0 for a line that shows no verse (the empty line
// after a verse, the missing-file text).
struct TPaneLine {
    QString FText;
    int FChapter = 0;
    int FVerse = 0;
    bool ShowsVerse() const { return FVerse > 0; }
    bool operator==(const TPaneLine&) const = default;
};

// What ParseViewLine leaves behind; the view reads FViewLineVerse after a load.
struct TViewLineFields {
    QString FViewLineName;
    int FViewLineChapter = 0;
    int FViewLineVerse = 0;
};

// SplitVerseLine into the view's fields. False for a line without ":" (chapter and verse
// become 0, the name stays). Throws ConvertError for a number that is not one.
bool ParseViewLine(const QString& line, TViewLineFields& fields, QString& verseText);

enum class TPaneLoad {
    Loaded,      // the chapter's lines, empty when the file lacks the book or chapter
    MissingFile, // the one line saying so; the book and chapter captions stay
    Stopped,     // an unreadable file, a line that is not a verse line or a chapter longer
                 // than a pane holds: the lines so far
};

struct TPaneChapter {
    TPaneLoad FOutcome = TPaneLoad::Loaded;
    QList<TPaneLine> FLines;
    // What ParseViewLine left after the book's last line; none when no line of the book was
    // read, so that the fields of the load before stand.
    std::optional<TViewLineFields> FFields;
};

// The view names of the 27 translations in slot order: the items of ViewEKKind.
const QStringList& ViewVersionNames();
// The short label of a view name ("개역한글판" → "개역"); empty for a name that is none.
QString ViewVersionLabel(const QString& viewName);
// The data file of a book in the translation of a view name: a name that is none gives the
// file named by the group digit alone.
QString ViewBibleFilePath(const QString& viewName, int book);

// A pane holds at most this many lines, over ten times the longest chapter (시편 119) with an
// empty line after each verse; a file with a longer chapter stops its load there.
constexpr qsizetype MaxPaneLines = 5000;

// The lines LoadPaneChapter puts into a pane: chapter of book (0..65) in translation name.
// paneVersion is the pane's stored translation, whose short label the lines carry.
TPaneChapter PaneChapterLines(const QString& name, const QString& paneVersion, int book,
                              int chapter, const TViewOptions& options, TBibleFileCache& files);

// "창세기(&J)": the caption of btnBook for a book.
QString BookButtonCaption(int book);
// "3 장(&K)", for 시편 "119 편(&K)": the caption of btnChapter.
QString ChapterButtonCaption(int book, int chapter);
