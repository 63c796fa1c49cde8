/*
 * Finds the manual's index page, reads its tab-separated contents and searches the text of its
 * pages. The lookup and the missing-manual message share one list of candidates, so the message
 * names the same paths that were tried. A search reads the pages from disk again and keeps nothing
 * between calls.
 */
#include "auxwindows/manualpages.h"

#include "base/exedir.h"
#include "base/installpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

const QString IndexInFolder = u"manual/index.html"_s;

QStringList ManualIndexCandidates()
{
    // The order is the preference, as ManualIndexPath returns the first that is a file. Both
    // folder strings must end in a separator, because none is added here.
    return {ExeDir() + IndexInFolder, InstalledDataDir() + IndexInFolder};
}

QString ReadUtf8(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString DecodeEntities(QString text)
{
    // The ampersand has to come last: "&amp;lt;" then ends as the text "&lt;", while decoding it
    // first would turn it into "<".
    static const std::pair<QString, QString> entities[] = {{u"&lt;"_s, u"<"_s},
                                                           {u"&gt;"_s, u">"_s},
                                                           {u"&quot;"_s, u"\""_s},
                                                           {u"&nbsp;"_s, u" "_s},
                                                           {u"&amp;"_s, u"&"_s}};
    for (const auto& [entity, character] : entities)
        text.replace(entity, character);
    return text;
}

} // namespace

QString ManualIndexPath()
{
    for (const QString& path : ManualIndexCandidates()) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString MissingManualMessage()
{
    return u"사용 설명서가 없습니다. 다음 파일을 찾지 못했습니다: "_s +
           ManualIndexCandidates().join(u", "_s);
}

QList<TManualEntry> ReadManualContents(const QString& manualDir)
{
    QList<TManualEntry> contents;
    const QStringList lines = ReadUtf8(manualDir + u"/contents.tsv"_s).split(u'\n');
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        bool ok = false;
        const int level = fields.value(0).toInt(&ok);
        // An unreadable file gives one empty line, whose level is no number, so the list stays
        // empty.
        if (ok && fields.size() == 3)
            contents.append({level, fields[1], fields[2]});
    }
    return contents;
}

QString PlainTextOfHtml(const QString& html)
{
    static const QRegularExpression head(u"<head>.*</head>"_s,
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    QString text = html;
    text.remove(head);
    // A blank keeps neighbours apart: "<p>one</p><p>two</p>" gives "one two", not "onetwo". Tags
    // go before entities are decoded, or a decoded "<" could pass for the start of a tag.
    text.replace(tag, u" "_s);
    return DecodeEntities(text).simplified();
}

QList<TManualEntry> SearchManual(const QString& manualDir, const QList<TManualEntry>& contents,
                                 const QString& query)
{
    const QStringList words = query.split(u' ', Qt::SkipEmptyParts);
    QList<TManualEntry> found;
    // all_of is true for an empty list, so without this a blank query would match every page.
    if (words.isEmpty())
        return found;
    for (const TManualEntry& entry : contents) {
        if (entry.level != 1)
            continue;
        const QString text = PlainTextOfHtml(ReadUtf8(manualDir + u'/' + entry.link));
        if (std::all_of(words.begin(), words.end(), [&](const QString& word) {
                return text.contains(word, Qt::CaseInsensitive);
            }))
            found.append(entry);
    }
    return found;
}
