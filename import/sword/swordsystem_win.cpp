#include "import/sword/swordsystem.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// Where Windows programs keep SWORD modules: the folder SWORD_PATH names, the one of all users
// and the user's own (%ALLUSERSPROFILE%\Application Data\Sword, %APPDATA%\Sword).
QStringList WindowsModuleFolders()
{
    const std::pair<const char*, QString> places[] = {
        {"SWORD_PATH", QString()},
        {"ALLUSERSPROFILE", u"Application Data/Sword"_s},
        {"APPDATA", u"Sword"_s},
    };
    QStringList folders;
    for (const auto& [variable, below] : places) {
        const QString root = qEnvironmentVariable(variable);
        if (root.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(QDir(root).filePath(below));
        if (QDir(folder).exists(u"mods.d"_s) && !folders.contains(folder, Qt::CaseInsensitive))
            folders << folder;
    }
    return folders;
}

} // namespace

QStringList SwordLibraryFolders(const QString& chosen)
{
    return chosen.isEmpty() ? WindowsModuleFolders() : QStringList{chosen};
}

// libsword takes UTF-8 paths on Windows and opens them as wide-character ones.
QByteArray SwordPath(const QString& path)
{
    return path.toUtf8();
}

// Windows has no fork: the books render in one run in this process, which stops at the
// render's time and when an allocation fails.
void RenderBooks(const QString& folder, const QString& name, const TBookSizes& books,
                 const TReadProgress& progress, TModuleText& text)
{
    if (books.empty())
        return;
    const QTemporaryDir reports;
    if (!reports.isValid()) {
        text.errors << HandOverReason();
        return;
    }
    TSharedTally tally;
    for (const TBookSize& book : books)
        tally.verses += book.verses;
    tally.deadline = std::chrono::steady_clock::now() + RenderTime;
    TRun run = RenderRun(tally, folder, name, {books.front().book, books.back().book + 1},
                         reports.filePath(u"reports"_s), progress);
    text.errors += run.errors;
    if (text.errors.isEmpty())
        text.verses = std::move(run.verses);
}
