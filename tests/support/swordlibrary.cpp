/*
 * Builds small SWORD modules by running imp2vs and emptyvss as child processes, and copies or
 * checks the KJV. A fixture module is imported twice: first its own text, then filler for the
 * verses emptyvss still reports empty in the chosen testament. Each step reports failure as false,
 * which ends the chain it belongs to.
 */
#include "support/swordlibrary.h"

#include "base/codec.h"
#include "support/testdata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// An imp file that fills every verse of the testament the module lacks (as emptyvss lists
// them: "Genesis 1:1"), but the one left empty on purpose.
QByteArray TestamentFiller(const QByteArray& emptyVerses, TTestament testament,
                           const QByteArray& keptEmpty)
{
    QByteArray filler;
    // Turns true at the first line that starts with "Matthew" and stays so, which relies on the
    // verses being listed in Bible order.
    bool newTestament = false;
    for (const QByteArray& verse : emptyVerses.split('\n')) {
        newTestament = newTestament || verse.startsWith("Matthew");
        if (newTestament != (testament == TTestament::New))
            continue;
        // A final line feed leaves an empty piece after the split, which must not become an entry.
        // "Genesis 1:2" gives "$$$Genesis 1:2\nFiller.\n".
        if (!verse.isEmpty() && verse != keptEmpty)
            filler += "$$$" + verse + "\nFiller.\n";
    }
    return filler;
}

bool CopyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    // Takes only the files directly in the folder, not subfolders. QFile::copy does not overwrite,
    // so a file already at the target makes the copy fail.
    for (QDirIterator file(from, QDir::Files); file.hasNext();) {
        file.next();
        if (!QFile::copy(file.filePath(), to + file.fileName()))
            return false;
    }
    return true;
}

} // namespace

bool SwordToolsAtHand()
{
    return !QStandardPaths::findExecutable(u"imp2vs"_s).isEmpty() &&
           !QStandardPaths::findExecutable(u"emptyvss"_s).isEmpty();
}

bool RunSwordTool(const QString& program, const QStringList& arguments, const QString& swordPath,
                  QByteArray* out)
{
    QProcess tool;
    if (!swordPath.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Added to the inherited environment, so the tool keeps PATH and the rest.
        environment.insert(u"SWORD_PATH"_s, swordPath);
        tool.setProcessEnvironment(environment);
    }
    tool.start(program, arguments);
    const bool done = tool.waitForFinished(30000) && tool.exitCode() == 0;
    // Filled on failure too, with whatever the tool had printed by then.
    if (out)
        *out = tool.readAllStandardOutput();
    return done;
}

bool MakeSwordModule(const QString& folder, const TSwordModuleFixture& module)
{
    const QString lower = module.name.toLower();
    const QString data = folder + u"modules/texts/rawtext/"_s + lower + u'/';
    const QString text = folder + lower + u".imp"_s;
    const QString filler = folder + lower + u"-filler.imp"_s;
    QByteArray emptyVerses;
    // The order matters: emptyvss finds the module by name through the conf written first, and can
    // list the gaps only after the first import. The second import passes -a to add to that module
    // instead of creating it anew.
    return WriteFileBytes(folder + u"mods.d/"_s + lower + u".conf"_s, module.conf) &&
           WriteFileBytes(text, module.text) && QDir().mkpath(data) &&
           RunSwordTool(u"imp2vs"_s, {text, u"-v"_s, module.versification, u"-o"_s, data}) &&
           RunSwordTool(u"emptyvss"_s, {module.name}, folder, &emptyVerses) &&
           WriteFileBytes(filler, TestamentFiller(emptyVerses, module.filled, module.keptEmpty)) &&
           RunSwordTool(u"imp2vs"_s,
                        {filler, u"-a"_s, u"-v"_s, module.versification, u"-o"_s, data});
}

QString InstalledSwordLibrary()
{
#ifdef Q_OS_WIN
    return u"Z:/usr/share/sword/"_s;
#else
    return u"/usr/share/sword/"_s;
#endif
}

bool HasInstalledKjv()
{
    return QFile::exists(InstalledSwordLibrary() + KjvConf);
}

bool CopyInstalledKjv(const QString& library)
{
    return QDir().mkpath(library + u"mods.d/"_s) &&
           QFile::copy(InstalledSwordLibrary() + KjvConf, library + KjvConf) &&
           CopyFolder(InstalledSwordLibrary() + KjvData, library + KjvData);
}

bool HoldsTheBundledKjv(const QString& folder)
{
    for (int group = 1; group <= 7; ++group) {
        const QString name = u"engkjv%1.bdf"_s.arg(group);
        const QByteArray imported = ReadFileBytes(folder + name);
        // A missing file reads as empty bytes and fails here. The three bytes of the UTF-8 mark
        // are then skipped, since the comparison is with the re-encoded text alone.
        if (!imported.startsWith("\xEF\xBB\xBF") ||
            imported.mid(3) != DecodeText(ReadFileBytes(TestDataDir() + name)).toUtf8())
            return false;
    }
    return true;
}
