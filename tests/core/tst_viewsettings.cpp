/*
 * Checks how the view's settings are read from and written to an ini file. Each test gets a fresh
 * settings file in its own temporary folder, so a key it doesn't write is absent and has to come
 * back as its default. Covered are the settings shipped beside the test data, the defaults, stored
 * values out of range, and a full write that is compared with the file entry by entry and then
 * read back.
 */
#include "base/exedir.h"
#include "settings/settingsfile.h"
#include "store/biblefile.h"
#include "store/catalogue.h"
#include "support/testdata.h"
#include "view/chapterlines.h"
#include "view/viewbsettings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_viewsettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test. The folder comes first because the settings file takes its path from
    // it, and nothing is written yet, so the file starts without a section.
    void init()
    {
        FDir.emplace();
        QVERIFY(FDir->isValid());
        FIni.emplace(FDir->filePath(u"srvl.opt"_s));
    }

    // The first settings the build puts beside the programs open every pane on a bundled
    // translation.
    void shippedSettingsOpenEveryPaneOnBundledData()
    {
        // Set before the lookups below, since MissingBibleFiles receives just a prefix and no
        // folder.
        SetExeDir(TestDataDir());
        const TSettingsFile shipped(TestDataDir() + u"srvl.opt"_s);
        const TViewBSettings settings = ReadViewBSettings(shipped, u"굴림"_s);
        for (const TViewBPaneSettings& pane : settings.panes) {
            // The position among the names serves as the index into VersionTable, so both lists
            // have to keep the same order. An unknown name gives -1, and QVERIFY2 leaves the test
            // before that is used as an index.
            const int slot = int(ViewVersionNames().indexOf(pane.FPaneVersion));
            QVERIFY2(slot >= 0, qPrintable(pane.FPaneVersion));
            QCOMPARE(MissingBibleFiles(VersionTable()[slot].prefix), QStringList());
        }
    }

    void missingSectionGivesTheDefaults()
    {
        const TViewBSettings settings = ReadViewBSettings(*FIni, u"굴림"_s);
        QCOMPARE(settings.FViewBook, 0);
        QCOMPARE(settings.FViewChapter, 1);
        QVERIFY(settings.all && !settings.jangJeol && settings.versionName && !settings.emptyLine);
        QCOMPARE(settings.winNum, u"2"_s);
        QCOMPARE(settings.winShape, u"세로"_s);
        QVERIFY(settings.connect);
        const QStringList backgrounds = {u"F3FDEE"_s, u"EAFBFD"_s, u"FDF1E1"_s, u"FEEFFC"_s,
                                         u"E4FDE1"_s, u"FBE6E3"_s, u"E8E9D8"_s, u"EFF5F5"_s};
        for (int pane = 0; pane < MaxViewPanes; ++pane) {
            const TViewBPaneSettings& stored = settings.panes[pane];
            QCOMPARE(stored.FPaneVersion, u"바른성경"_s);
            QCOMPARE(stored.appearance.fontName, u"굴림"_s);
            QCOMPARE(stored.appearance.fontSize, 11);
            QCOMPARE(stored.appearance.indent, 40);
            QCOMPARE(stored.appearance.fontColor, 0);
            // 0x00BBGGRR read as red, green, blue.
            const int c = stored.appearance.backColor;
            // The lowest byte is red: 15662579 is 0xEEFDF3 and prints as F3FDEE, the first entry
            // of the list.
            QCOMPARE(QString::asprintf("%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, c >> 16),
                     backgrounds.at(pane));
        }
        QCOMPARE(settings.panes[0].appearance.backColor, 15662579);
        QCOMPARE(settings.panes[7].appearance.backColor, 16119279);
    }

    void storedValuesTheViewCannotUse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("창수 9") << u"창수"_s << u"9"_s;
        QTest::newRow("창수 empty") << u"창수"_s << QString();
        QTest::newRow("창모양 not an item") << u"창모양"_s << u"대각선"_s;
        QTest::newRow("책명 past 요한계시록") << u"책명"_s << u"66"_s;
        QTest::newRow("책명 negative") << u"책명"_s << u"-1"_s;
        QTest::newRow("책명3 past 요한계시록") << u"책명3"_s << u"99"_s;
        QTest::newRow("장수 the smallest int") << u"장수"_s << u"-2147483648"_s;
        // With no 책명 stored the book is 0, 창세기, which has 50 chapters, so 51 is the first value
        // too high.
        QTest::newRow("장수 past 창세기") << u"장수"_s << u"51"_s;
        QTest::newRow("장수3 zero") << u"장수3"_s << u"0"_s;
    }
    void storedValuesTheViewCannotUse()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Only this one key is stored. The test still compares all six values, so a bad entry has
        // to fall back to its own default and leave the others at theirs.
        FIni->WriteString(ViewBKeys::Section, key, value);
        const TViewBSettings read = ReadViewBSettings(*FIni, u"굴림"_s);
        const TViewBSettings defaults;
        QCOMPARE(read.winNum, defaults.winNum);
        QCOMPARE(read.winShape, defaults.winShape);
        QCOMPARE(read.FViewBook, defaults.FViewBook);
        QCOMPARE(read.panes[3].FPaneBook, ViewBDefaults::PaneBook);
        QCOMPARE(read.FViewChapter, defaults.FViewChapter);
        QCOMPARE(read.panes[3].FPaneChapter, ViewBDefaults::PaneChapter);
    }

    void saveWritesEveryKeyInOrder_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("linked panes") << true;
        QTest::newRow("unlinked panes keep their own places") << false;
    }
    void saveWritesEveryKeyInOrder()
    {
        QFETCH(bool, linked);
        TViewBSettings settings;
        settings.FViewBook = 18;
        settings.FViewChapter = 119;
        settings.jangJeol = true;
        settings.all = false;
        settings.winNum = u"3"_s;
        settings.winShape = u"가로"_s;
        settings.connect = linked;
        for (int pane = 0; pane < MaxViewPanes; ++pane) {
            // The values differ from pane to pane so that mixed-up panes show: pane 5 has font
            // size 17, book 5 and chapter 6.
            settings.panes[pane] = {
                u"영문KJV"_s, {u"굴림"_s, 12 + pane, 20, 255, 100 + pane}, pane, pane + 1};
        }
        WriteViewBSettings(*FIni, settings);

        // The view's own keys come first, then each pane's group. versionName and emptyLine are
        // not set above, so their defaults are written as 1 and 0.
        QStringList expected = {u"책명=18"_s, u"장수=119"_s,    u"책장절=0"_s,
                                u"장절=1"_s,  u"판명추가=1"_s,  u"빈줄=0"_s,
                                u"창수=3"_s,  u"창모양=가로"_s, u"창연결=%1"_s.arg(int(linked))};
        for (int pane = 0; pane < MaxViewPanes; ++pane) {
            const QString k = QString::number(pane);
            expected << u"번역판"_s + k + u"=영문KJV"_s << u"글꼴이름"_s + k + u"=굴림"_s
                     << u"글꼴크기"_s + k + u'=' + QString::number(12 + pane)
                     << u"들여쓰기"_s + k + u"=20"_s << u"글꼴색상"_s + k + u"=255"_s
                     << u"배경색상"_s + k + u'=' + QString::number(100 + pane);
            // Linked panes share the place of the view, so their own 책명 and 장수 are left out of the
            // file, and reading it back gives the defaults for them.
            if (!linked)
                expected << u"책명"_s + k + u'=' + QString::number(pane)
                         << u"장수"_s + k + u'=' + QString::number(pane + 1);
        }
        // Read by file name and not through FIni, so the entries and their order have to be in the
        // file once the write returns.
        QCOMPARE(SettingsEntries(FIni->FileName()), expected);

        const TViewBSettings read = ReadViewBSettings(*FIni, u"굴림"_s);
        QCOMPARE(read.panes[5].appearance.fontSize, 17);
        QCOMPARE(read.panes[5].FPaneBook, linked ? ViewBDefaults::PaneBook : 5);
        QCOMPARE(read.panes[5].FPaneChapter, linked ? ViewBDefaults::PaneChapter : 6);
    }

private:
    // Optional so that init can replace both for each test. The settings file is declared second
    // and so is destroyed before the folder that holds it is removed.
    std::optional<QTemporaryDir> FDir;
    std::optional<TSettingsFile> FIni;
};

QTEST_APPLESS_MAIN(tst_viewsettings)
#include "tst_viewsettings.moc"
