#pragma once

// What the importer needs of a library of installed Bible modules: their list, and the text
// of one module already renumbered into the catalogue's verse numbering.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct TModuleInfo {
    QString name;          // "engKJV2006eb"
    QString abbreviation;  // "KJV"; may be empty
    QString description;   // "King James Version"
    QString versification; // "KJV", "NRSVA", "Synodal", …
    QString licence;       // "Public Domain"
    QString language;      // "en"; may be empty
};

// One verse of the module, placed where the catalogue numbers it.
struct TModuleVerse {
    int book = 0;        // 0..65
    int chapter = 0;     // 1..150
    int verse = 0;       // 0: the words before verse 1 (a psalm's superscription)
    QString text;        // as the module renders it with notes, numbers and headings off
    QString place;       // where the module itself numbers it: "Ps 22:1"
    bool linked = false; // shares its text with the verse before it
};

// A book of the module that has no place among the 66 books.
struct TSkippedBook {
    QString name; // "Tob"
    int verses = 0;
};

struct TModuleText {
    std::vector<TModuleVerse> verses; // in the module's order
    std::vector<TSkippedBook> skippedBooks;
    // Why the module could not be read whole (a data file that cannot be opened, what the
    // library reported, a reading that ran out of time or memory), in words for the user; then
    // verses holds nothing to import.
    QStringList errors;
};

// How far a reading has come: verses read, of the verses there are to read.
using TReadProgress = std::function<void(int done, int total)>;

// Tells the user that the module is refused for the errors, as the program does when
// ReadModule returns them, and gives the program's exit code: for a reading stuck past its
// time, which then ends the program.
using TRefusalNotice = std::function<int(const QStringList& errors)>;

class TBibleModules
{
public:
    virtual ~TBibleModules() = default;
    // Told while ReadModule reads, from the thread that called it.
    void SetReadProgress(TReadProgress progress) { FReadProgress = std::move(progress); }
    // Told from another thread, where ReadModule cannot return in time.
    void SetRefusalNotice(TRefusalNotice notice) { FRefusalNotice = std::move(notice); }
    // The installed Bible modules, sorted by name.
    virtual std::vector<TModuleInfo> BibleModules() = 0;
    // The whole text of an installed Bible module, or why it cannot be read; none when there is
    // no such module.
    virtual std::optional<TModuleText> ReadModule(const QString& name) = 0;

protected:
    void ReportReadProgress(int done, int total) const
    {
        if (FReadProgress)
            FReadProgress(done, total);
    }
    const TRefusalNotice& RefusalNotice() const { return FRefusalNotice; }

private:
    TReadProgress FReadProgress;
    TRefusalNotice FRefusalNotice;
};
