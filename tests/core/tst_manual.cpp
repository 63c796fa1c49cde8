// The user manual as built beside the programs: every page of the contents exists, every
// link between pages leads to a page and an anchor that exist, and the help window's search
// finds what the pages say.

#include "app/startup.h"
#include "auxwindows/manualpages.h"

#include "support/testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

QString ManualDir()
{
    // The name is joined on without a separator, so BinDir() has to end in one.
    return BinDir() + u"manual"_s;
}

QString PageText(const QString& path)
{
    return QString::fromUtf8(ReadFileBytes(path));
}

} // namespace

class tst_manual : public QObject
{
    Q_OBJECT
private slots:
    void contents_listsBothLanguagesWithTheirPages()
    {
        const QList<TManualEntry> contents = ReadManualContents(ManualDir());
        QStringList languages;
        int pages = 0;
        for (const TManualEntry& entry : contents) {
            // Level 0 entries are the language headings and level 1 the pages under them, whose
            // links are relative to the manual's directory.
            if (entry.level == 0)
                languages << entry.title;
            if (entry.level == 1) {
                ++pages;
                QVERIFY2(QFileInfo(ManualDir() + u'/' + entry.link).isFile(),
                         qPrintable(entry.link));
            }
        }
        QCOMPARE(languages, (QStringList{u"사용 설명서 (한국어)"_s, u"User manual (English)"_s}));
        // Both languages are counted together, so a page added to or taken from the contents
        // changes this number.
        QCOMPARE(pages, 20);
        QCOMPARE(contents.at(1).link, u"ko/start.html"_s);
        QCOMPARE(contents.at(1).title, u"시작하기"_s);
    }

    // A broken link would open an empty page in the help window.
    void everyLinkLeadsToAPageAndAnchor()
    {
        static const QRegularExpression href(u"href=\"([^\"]+)\""_s);
        QDir dir(ManualDir());
        int links = 0;
        QStringList files = {u"index.html"_s};
        for (const QString& language : {u"ko"_s, u"en"_s})
            for (const QString& page : QDir(dir.filePath(language)).entryList({u"*.html"_s}))
                files << language + u'/' + page;
        for (const QString& file : files) {
            const QString path = dir.filePath(file);
            for (const auto& match : href.globalMatch(PageText(path))) {
                const QString link = match.captured(1);
                // The prefix covers https too; outside pages are left unchecked, so the test needs
                // no network.
                if (link.startsWith(u"http"_s))
                    continue;
                ++links;
                const qsizetype hash = link.indexOf(u'#');
                // A link is relative to the page it stands on: in ko/start.html, lookup.html#keys
                // would give ko/lookup.html and the anchor keys. A bare #keys (hash at 0) stays on
                // the same page, and without a # (hash at -1) the whole link is the file.
                const QString target =
                    hash == 0 ? path
                              : QFileInfo(path).dir().filePath(hash < 0 ? link : link.left(hash));
                QVERIFY2(QFileInfo(target).isFile(), qPrintable(file + u" → "_s + link));
                // Looks for an id in double quotes, so an anchor given by a name attribute would
                // not be found.
                if (hash >= 0)
                    QVERIFY2(PageText(target).contains(u"id=\""_s + link.mid(hash + 1) + u'"'),
                             qPrintable(file + u" → "_s + link));
            }
        }
        // Guards against passing with nothing checked, as when the pattern stops matching the
        // pages' markup.
        QVERIFY(links > 100);
    }

    void plainTextOfHtml_readsAsTheReaderSees()
    {
        // The title is dropped. The closing code tag leaves a blank between 12:1-5 and the
        // bracket, and blanks in a row, the line break among them, shrink to one. The escaped
        // brackets come through as text, so entities must be decoded after the tags are taken out.
        QCOMPARE(PlainTextOfHtml(u"<html><head><title>T</title></head><body><p>창 "
                                 "<code>12:1-5</code>&lt;개역&gt; &amp; a\n b</p></body></html>"_s),
                 u"창 12:1-5 <개역> & a b"_s);
    }

    void search_findsThePagesHoldingEveryWord_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("one Korean word")
            << u"입력예"_s
            << QStringList{u"ko/lookup.html"_s, u"ko/shortcuts.html"_s, u"en/lookup.html"_s};
        QTest::newRow("two words, both on the page")
            << u"fifo 64"_s << QStringList{u"ko/data.html"_s, u"en/data.html"_s};
        QTest::newRow("case ignored")
            << u"XDG_DATA_HOME"_s << QStringList{u"ko/data.html"_s, u"en/data.html"_s};
        QTest::newRow("nothing") << u"nothing-like-this"_s << QStringList{};
        // With no words to look for, a test for every word would hold on each page; the result
        // must be empty instead.
        QTest::newRow("blank query") << u"  "_s << QStringList{};
    }
    void search_findsThePagesHoldingEveryWord()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, pages);
        QStringList found;
        for (const TManualEntry& entry :
             SearchManual(ManualDir(), ReadManualContents(ManualDir()), query))
            found << entry.link;
        QCOMPARE(found, pages);
    }

    void manualIndexPath_besideTheProgramThenInstalled()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(u"bin/"_s);
        const QString installed = root.filePath(u"share/sarovel/manual/index.html"_s);
        QVERIFY(QDir().mkpath(bin));
        SetExeDirForTests(bin);
        // The steps build on each other: no manual gives an empty path, then the installed one is
        // found, and with both present the one beside the program wins.
        QCOMPARE(ManualIndexPath(), QString());
        QVERIFY(WriteFileBytes(installed, "<html></html>"));
        QCOMPARE(ManualIndexPath(), QDir::cleanPath(installed));
        QVERIFY(WriteFileBytes(bin + u"manual/index.html"_s, "<html></html>"));
        QCOMPARE(ManualIndexPath(), bin + u"manual/index.html"_s);
    }
};

QTEST_GUILESS_MAIN(tst_manual)
#include "tst_manual.moc"
