/*
 * Checks what the view hands to BibleSync: its settings section with defaults and fallbacks, the
 * abbreviation sent for a translation, and the two spellings of a verse.
 */
#include "settings/settingsfile.h"
#include "view/viewsync.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_viewsync : public QObject
{
    Q_OBJECT
private slots:
    void settings_offUntilSwitchedOn()
    {
        QTemporaryDir dir;
        const TSettingsFile ini(dir.filePath(u"srvl.opt"_s));
        // The file does not exist yet, so each value read is a default.
        const TViewSyncSettings read = ReadViewSyncSettings(ini);
        QCOMPARE(read, TViewSyncSettings());
        QVERIFY(!read.enabled);
        QVERIFY(read.privateToMachine);
        QCOMPARE(read.passphrase, u"BibleSync"_s);
    }

    void settings_keepTheirOwnSection()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(u"srvl.opt"_s);
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as plain text in another section, which the write below has to leave as it is.
        file.write("[성경보기]\n창수=2\n");
        file.close();
        TSettingsFile ini(name);
        const TViewSyncSettings stored{true,  TSyncMode::Audience,    u"청년부"_s, u"민수"_s,
                                       false, TSyncFollow::AnySpeaker};
        WriteViewSyncSettings(ini, stored);
        QCOMPARE(ReadViewSyncSettings(ini), stored);
        QCOMPARE(ini.ReadString(u"성경보기"_s, u"창수"_s, {}), u"2"_s);
        // Mode and follow are stored as Korean words, not numbers, so the file can hold a word
        // that matches none of them; each then falls back on its own.
        QCOMPARE(ini.ReadString(u"BibleSync"_s, u"방식"_s, {}), u"청중"_s);
        // A word of no mode counts as the default.
        ini.WriteString(u"BibleSync"_s, u"방식"_s, u"../../x"_s);
        ini.WriteString(u"BibleSync"_s, u"따르기"_s, u"누구"_s);
        QCOMPARE(ReadViewSyncSettings(ini).mode, TSyncMode::Personal);
        QCOMPARE(ReadViewSyncSettings(ini).follow, TSyncFollow::FirstSpeaker);
    }

    void bibleAbbrev_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("abbrev");
        QTest::newRow("KJV") << u"영문KJV"_s << u"KJV"_s;
        QTest::newRow("NIV") << u"영문NIV"_s << u"NIV"_s;
        QTest::newRow("ESV") << u"영문ESV"_s << u"ESV"_s;
        QTest::newRow("개역한글판") << u"개역한글판"_s << u"KRV"_s;
        QTest::newRow("개역개정판") << u"개역개정판"_s << u"NKRV"_s;
        QTest::newRow("개역한글 국한문") << u"개역한글_國漢文"_s << u"KRVch"_s;
        // A name that is not in the list falls back to KJV instead of giving an empty
        // abbreviation.
        QTest::newRow("no translation of ours") << u"무엇"_s << u"KJV"_s;
    }
    void bibleAbbrev()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, abbrev);
        QCOMPARE(SyncBibleAbbrev(viewName), abbrev);
    }

    void verseOfTheView()
    {
        // Books count from 0, so 42 is John and 18 is Psalms. One place yields the OSIS form for
        // the group and the Korean form for display.
        const TSyncVerse verse = SyncVerseOf({42, 3}, 16);
        QCOMPARE(verse.osis, u"John.3.16"_s);
        QCOMPARE(verse.korean, u"요 3:16"_s);
        QCOMPARE(SyncVerseOf({18, 23}, 1).osis, u"Ps.23.1"_s);
    }
};

QTEST_GUILESS_MAIN(tst_viewsync)
#include "tst_viewsync.moc"
