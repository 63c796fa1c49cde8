/*
 * Checks which installed faces take the place of Korean Windows font names, and how the list of
 * fonts offered to the user is put together. initTestCase() installs the substitutes once for the
 * process, before the tests that ask Qt which face a name is drawn with. koreanSubstitutesFor()
 * and fontListNames_oneEntryPerFamily() hand over made-up font lists and so do not depend on the
 * system. The other two query the real font database and skip when the fonts they need are absent.
 */
#include "base/widgets/fontsetup.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class tst_fonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InstallKoreanFontSubstitutes(); }

    // The choice among what a system may have installed.
    void koreanSubstitutesFor_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("fixedPitch");
        QTest::addColumn<QStringList>("expected");
        // The Nanum faces stand before the Noto ones and UnDotum is included, so an answer that
        // merely kept the installed order, or let every font through, would not match the expected
        // lists.
        const QStringList all = {
            u"NanumGothic"_s,      u"NanumBarunGothic"_s,  u"NanumGothicCoding"_s,
            u"Noto Sans CJK KR"_s, u"Noto Serif CJK KR"_s, u"Noto Sans Mono CJK KR"_s,
            u"UnDotum"_s};
        const QStringList allFixed = {u"NanumGothicCoding"_s, u"Noto Sans Mono CJK KR"_s};
        const QStringList nanum = {u"NanumBarunGothic"_s, u"NanumGothic"_s, u"NanumGothicCoding"_s};
        const QStringList nanumFixed = {u"NanumGothicCoding"_s};
        const QStringList other = {u"UnDotum"_s, u"UnBatang"_s, u"UnTaza"_s};
        const QStringList otherFixed = {u"UnTaza"_s};

        // NanumGothic comes before NanumBarunGothic here, while 맑은 고딕 below has them the other way
        // round: the order of preference depends on the Windows name. Monospaced faces are left
        // out for both.
        QTest::newRow("굴림 with Noto: Noto first")
            << u"굴림"_s << all << allFixed
            << QStringList{u"Noto Sans CJK KR"_s, u"Noto Serif CJK KR"_s, u"NanumGothic"_s,
                           u"NanumBarunGothic"_s};
        QTest::newRow("맑은 고딕 with Nanum only")
            << u"맑은 고딕"_s << nanum << nanumFixed
            << QStringList{u"NanumBarunGothic"_s, u"NanumGothic"_s};
        QTest::newRow("굴림체 with Noto: the monospaced Noto")
            << u"굴림체"_s << all << allFixed
            << QStringList{u"Noto Sans Mono CJK KR"_s, u"NanumGothicCoding"_s};
        QTest::newRow("굴림체 with Nanum only: NanumGothicCoding")
            << u"굴림체"_s << nanum << nanumFixed << QStringList{u"NanumGothicCoding"_s};
        // None of the preferred faces is there, so the fixed-pitch list decides: UnTaza is taken
        // although it is last among the installed fonts.
        QTest::newRow("굴림체 with other fonts: a fixed-pitch one")
            << u"굴림체"_s << other << otherFixed << QStringList{u"UnTaza"_s};
        // The fallback gives a single face, the first installed, and not UnBatang as well.
        QTest::newRow("굴림 with other fonts: the first Korean one")
            << u"굴림"_s << other << otherFixed << QStringList{u"UnDotum"_s};
        QTest::newRow("no Korean font at all")
            << u"굴림"_s << QStringList{} << QStringList{} << QStringList{};
        // A name that is not one of the Korean ones gets an empty list even though every face is
        // available.
        QTest::newRow("a name without substitutes")
            << u"Arial"_s << all << allFixed << QStringList{};
    }
    void koreanSubstitutesFor()
    {
        QFETCH(QString, windowsName);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, fixedPitch);
        QFETCH(QStringList, expected);
        QCOMPARE(KoreanSubstitutesFor(windowsName, {installed, fixedPitch}), expected);
    }

    // On this system: a Windows name that no installed font has is drawn with the first of its
    // preferred faces that is installed, whatever name the font database gives that face (a
    // Korean Windows gives 나눔바른고딕 for NanumBarunGothic).
    void windowsName_drawnWithTheFirstPreferredFaceInstalled_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QStringList>("preferred");
        QTest::newRow("굴림체 monospaced")
            << u"굴림체"_s << QStringList{u"Noto Sans Mono CJK KR"_s, u"NanumGothicCoding"_s};
        QTest::newRow("맑은 고딕") << u"맑은 고딕"_s
                                   << QStringList{u"Noto Sans CJK KR"_s, u"Noto Serif CJK KR"_s,
                                                  u"NanumBarunGothic"_s, u"NanumGothic"_s};
    }
    void windowsName_drawnWithTheFirstPreferredFaceInstalled()
    {
        QFETCH(QString, windowsName);
        QFETCH(QStringList, preferred);
        // An installed font of that name is used directly, so no substitution would take place
        // that could be checked.
        if (QFontDatabase::hasFamily(windowsName))
            QSKIP("a font of that name is installed itself");
        const auto face =
            std::find_if(preferred.begin(), preferred.end(),
                         [](const QString& family) { return QFontDatabase::hasFamily(family); });
        if (face == preferred.end())
            QSKIP("none of the preferred faces is installed");
        // QFontInfo reports the face really used, not the one asked for. Both sides go through it,
        // so they agree even where the database reports a translated name.
        QCOMPARE(QFontInfo(QFont(windowsName)).family(), QFontInfo(QFont(*face)).family());
    }

    void fontListNames_oneEntryPerFamily()
    {
        // The three Nimbus entries differ by the foundry in brackets and become one name. The
        // entry with a leading @ is dropped, and the result is sorted: five names in, two out.
        QCOMPARE(FontListNames({u"Nimbus Sans [urw]"_s, u"@굴림"_s, u"Nimbus Sans [UKWN]"_s,
                                u"Arial"_s, u"Nimbus Sans"_s}),
                 (QStringList{u"Arial"_s, u"Nimbus Sans"_s}));
    }

    // fonts-nanum names its families in Korean too; the Windows names stand beside them.
    void installedFontList_koreanNamesAndTheWindowsNames()
    {
        if (!QFontDatabase::hasFamily(u"NanumGothic"_s))
            QSKIP("fonts-nanum is not installed");
        QCOMPARE(KoreanFamilyName(u"NanumGothic"_s), u"나눔고딕"_s);
        // A family without a Korean name gives an empty string.
        QCOMPARE(KoreanFamilyName(u"DejaVu Sans"_s), QString());
        const QStringList names = InstalledFontListNames();
        QVERIFY(names.contains(u"나눔고딕"_s));
        // The Korean name replaces the English one in the list, so the family is not offered
        // twice.
        QVERIFY(!names.contains(u"NanumGothic"_s));
        QVERIFY(names.contains(u"맑은 고딕"_s));
        QComboBox list;
        FillFontList(&list, names);
        const int windowsName = list.findText(u"맑은 고딕"_s);
        // Windows names are marked in the list by italics and a tooltip. If the name were missing,
        // findText() would give -1, itemData() an empty value, and this check would fail.
        QVERIFY(list.itemData(windowsName, Qt::FontRole).value<QFont>().italic());
        QVERIFY(list.itemData(windowsName, Qt::ToolTipRole).toString().contains(u"Windows"_s));
        QFont font(u"나눔고딕"_s);
#ifdef Q_OS_WIN
        // Windows knows a face by its Korean name too and reports the name asked for.
        QCOMPARE(QFontInfo(font).family(), u"나눔고딕"_s);
#else
        QCOMPARE(QFontInfo(font).family(), u"NanumGothic"_s); // the Korean name draws it
#endif
    }
};

QTEST_MAIN(tst_fonts)
#include "tst_fonts.moc"
