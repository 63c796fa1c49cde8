/*
 * Checks how the texts in the settings file become typed options. ApplyBracketSetting and
 * HwpVersionYear are first tried alone on ordinary and malformed values. ReadGeneralOptions then
 * runs once without a file, which pins the defaults, and once with a file that sets each checked
 * option to something other than its default, so a key that is not read shows up.
 */
#include "base/cp949.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_generaloptions : public QObject
{
    Q_OBJECT
private slots:
    void applyBracketSetting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("없음 gives no brackets") << u"없음"_s << QString() << QString();
        QTest::newRow("two characters") << u"()"_s << u"("_s << u")"_s;
        QTest::newRow("wide brackets") << u"『』"_s << u"『"_s << u"』"_s;
        // The value is not split in half: the first two characters are taken as they stand, so
        // "<<>>" opens and closes with "<".
        QTest::newRow("four characters: the first two") << u"<<>>"_s << u"<"_s << u"<"_s;
        QTest::newRow("one character: no closing") << u"["_s << u"["_s << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
        // Only the full word 없음 means no brackets; its first syllable alone is an ordinary opening
        // character.
        QTest::newRow("없 alone is a bracket") << u"없"_s << u"없"_s << QString();
    }
    void applyBracketSetting()
    {
        QFETCH(QString, value);
        QFETCH(QString, open);
        QFETCH(QString, close);
        const auto [gotOpen, gotClose] = ApplyBracketSetting(value);
        QCOMPARE(gotOpen, open);
        QCOMPARE(gotClose, close);
    }

    void hwpVersionYear_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("year");
        QTest::newRow("한글 2002") << u"한글 2002"_s << 2002;
        QTest::newRow("한글 2005") << u"한글 2005"_s << 2005;
        QTest::newRow("한글 2007") << u"한글 2007"_s << 2007;
        QTest::newRow("한글 2010") << u"한글 2010"_s << 2010;
        // The year ends at the seventh character: two syllables, a space and four digits. What
        // follows has no effect.
        QTest::newRow("characters after the seventh ignored") << u"한글 2004 SE"_s << 2004;
        // Unreadable values fall back to 2010, the same result as a real "한글 2010", so a caller
        // cannot tell the two apart.
        QTest::newRow("garbage gives 2010") << u"한글 최신판"_s << 2010;
        QTest::newRow("too short gives 2010") << u"한글"_s << 2010;
        QTest::newRow("empty gives 2010") << QString() << 2010;
    }
    void hwpVersionYear()
    {
        QFETCH(QString, value);
        QFETCH(int, year);
        QCOMPARE(HwpVersionYear(value), year);
    }

    void readGeneralOptions_missingFile_givesDefaults()
    {
        QTemporaryDir dir;
        const TGeneralOptions options =
            ReadGeneralOptions(TSettingsFile(dir.filePath(u"srvl.opt"_s)));
        QCOMPARE(options.FCiteFirst, true);
        QCOMPARE(options.FOutputFormat, 1);
        QCOMPARE(options.FBodyOpen + options.FBodyClose, u"『』"_s);
        QCOMPARE(options.FCiteOpen + options.FCiteClose, u"()"_s);
        QCOMPARE(options.FVerseOpen + options.FVerseClose, u"[]"_s);
        QCOMPARE(options.FViewCiteOpen + options.FViewCiteClose, u"()"_s);
        // The view's body text is the one place with no brackets by default.
        QVERIFY(options.FViewBodyOpen.isEmpty() && options.FViewBodyClose.isEmpty());
        QCOMPARE(options.FHWPVersion, 2010);
    }

    void readGeneralOptions_readsEveryKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"srvl.opt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // EncodeCp949 returns nothing if any character lacks a code, and value() then throws, so a
        // bad test text cannot reach the file unnoticed.
        file.write(
            EncodeCp949(u"[기타]\r\n장절앞=0\r\n출력형식=4\r\n본문괄호=없음\r\n장절괄호="
                        u"〔〕\r\n절괄호=<>\r\n"
                        u"보기장절괄호=[]\r\n보기본문괄호=『』\r\nHWPVersion=한글 2005\r\n"_s)
                .value());
        // Closing flushes the buffered text, which must be on disk before TSettingsFile opens the
        // same path.
        file.close();

        const TGeneralOptions options = ReadGeneralOptions(TSettingsFile(path));
        QCOMPARE(options.FCiteFirst, false);
        QCOMPARE(options.FOutputFormat, 4);
        QVERIFY(options.FBodyOpen.isEmpty() && options.FBodyClose.isEmpty());
        QCOMPARE(options.FCiteOpen + options.FCiteClose, u"〔〕"_s);
        QCOMPARE(options.FVerseOpen + options.FVerseClose, u"<>"_s);
        QCOMPARE(options.FViewCiteOpen + options.FViewCiteClose, u"[]"_s);
        QCOMPARE(options.FViewBodyOpen + options.FViewBodyClose, u"『』"_s);
        QCOMPARE(options.FHWPVersion, 2005);
    }
};

QTEST_GUILESS_MAIN(tst_generaloptions)
#include "tst_generaloptions.moc"
