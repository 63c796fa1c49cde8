#pragma once

// What the module reader does each system's own way (swordsystem_posix.cpp,
// swordsystem_win.cpp): where the modules are, how a path reaches libsword, and how the
// rendering of a module's text is bounded; and what of the reader both use for that.

#include "import/biblemodule.h"
#include "import/importedbible.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <utility>
#include <vector>

// The library folders (each holding mods.d/) to read: the one the user chose, else those where
// this system's programs keep their modules; none for every place libsword itself looks.
QStringList SwordLibraryFolders(const QString& chosen);

// A path as libsword's file functions take it.
QByteArray SwordPath(const QString& path);

struct TBookSize {
    int book = 0; // in the module's versification
    int verses = 0;
};
using TBookSizes = std::vector<TBookSize>;

// Renders the books of the module in the library folder (empty: where this system looks) into
// text, or why it could not, within RenderTime and RenderMemory; tells progress how many verses
// are read whenever that grows. Where a render stuck past its time cannot return, stuck tells
// the user why the module is refused and the program ends.
void RenderBooks(const QString& folder, const QString& name, const TBookSizes& books,
                 const TReadProgress& progress, const TRefusalNotice& stuck, TModuleText& text);

// A damaged module makes libsword read sizes and offsets that are not there: it then allocates
// gigabytes, loops for minutes or waits on a file for good. A render stays under these bounds;
// a real module needs less than 256 MB of address space and a second.
constexpr qint64 RenderMemory = qint64(1) << 29; // bytes
constexpr std::chrono::seconds RenderTime{90};   // from the start of the render to its end

// What one run of books gives: its verses, or why it stopped.
struct TRun {
    std::vector<TModuleVerse> verses;
    QStringList errors;
};

// What the runs of one render count together (in memory that child processes share): a module
// is refused for its text as a whole, and every run stops once one has found that it must be.
struct TSharedTally {
    static_assert(std::atomic<qint64>::is_always_lock_free, "shared between processes");
    std::atomic<bool> refused{false};
    std::array<std::atomic<qint64>, GroupCount> groupBytes{};
    std::atomic<int> longVerses{0};
    std::atomic<int> read{0};                         // verses every run has read so far
    int verses = 0;                                   // of every run, set before they start
    std::chrono::steady_clock::time_point deadline{}; // set before they start
};

// Renders the module's books [first, last) in this process; what libsword reports meanwhile
// goes into the file at reportsPath, and progress (when there is one) is told after each
// chapter. Stops at the first reason to refuse the module, here or in another run.
TRun RenderRun(TSharedTally& tally, const QString& folder, const QString& name,
               std::pair<int, int> books, const QString& reportsPath,
               const TReadProgress& progress = {});

// Why a render failed, in words for the user.
QString HandOverReason();
QString OutOfTimeReason();
QString OutOfMemoryReason();
