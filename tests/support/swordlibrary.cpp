#include "support/swordlibrary.h"

#include "support/testdata.h"

#include <QDir>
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
    bool newTestament = false;
    for (const QByteArray& verse : emptyVerses.split('\n')) {
        newTestament = newTestament || verse.startsWith("Matthew");
        if (newTestament != (testament == TTestament::New))
            continue;
        if (!verse.isEmpty() && verse != keptEmpty)
            filler += "$$$" + verse + "\nFiller.\n";
    }
    return filler;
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
        environment.insert(u"SWORD_PATH"_s, swordPath);
        tool.setProcessEnvironment(environment);
    }
    tool.start(program, arguments);
    const bool done = tool.waitForFinished(30000) && tool.exitCode() == 0;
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
    return WriteFileBytes(folder + u"mods.d/"_s + lower + u".conf"_s, module.conf) &&
           WriteFileBytes(text, module.text) && QDir().mkpath(data) &&
           RunSwordTool(u"imp2vs"_s, {text, u"-v"_s, module.versification, u"-o"_s, data}) &&
           RunSwordTool(u"emptyvss"_s, {module.name}, folder, &emptyVerses) &&
           WriteFileBytes(filler, TestamentFiller(emptyVerses, module.filled, module.keptEmpty)) &&
           RunSwordTool(u"imp2vs"_s,
                        {filler, u"-a"_s, u"-v"_s, module.versification, u"-o"_s, data});
}
