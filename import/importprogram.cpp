/*
 * Turns module details and import progress into single lines of text and back, so that two
 * processes can exchange them over a pipe; each writer and its parser must agree on field order
 * and wording.
 */
#include "import/importprogram.h"

#include "base/exedir.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// Works on its own copy; replacing one character by one blank keeps a field from adding a column
// or row to the table.
QString OneLine(QString field)
{
    for (QChar& c : field)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return field;
}

} // namespace

QString ImportProgramPath()
{
    return ExeDir() + ProgramFile(u"srvl-import"_s);
}

QString ModuleTableLine(const TModuleInfo& module)
{
    return QStringList{OneLine(module.name),          OneLine(module.abbreviation),
                       OneLine(module.description),   OneLine(module.language),
                       OneLine(module.versification), OneLine(module.licence)}
        .join(u'\t');
}

std::optional<TModuleInfo> ParseModuleTableLine(const QString& line)
{
    const QStringList fields = line.split(u'\t');
    // Empty fields survive the split, so a module without an abbreviation still gives six; only
    // the name is required.
    if (fields.size() != 6 || fields[0].isEmpty())
        return std::nullopt;
    // The struct holds the language last, the line holds it fourth, hence fields[3] at the end.
    return TModuleInfo{fields[0], fields[1], fields[2], fields[4], fields[5], fields[3]};
}

QString ProgressLine(int done, int total)
{
    return u"progress %1 %2"_s.arg(done).arg(total);
}

std::optional<TImportProgress> ParseProgressLine(const QString& line)
{
    static const QRegularExpression pattern(u"^progress (\\d+) (\\d+)$"_s);
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    // A number too large for int becomes 0.
    return TImportProgress{match.captured(1).toInt(), match.captured(2).toInt()};
}
