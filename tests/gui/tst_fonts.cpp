#include "base/widgets/fontsetup.h"

#include <QApplication>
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
        const QStringList all = {
            u"NanumGothic"_s,      u"NanumBarunGothic"_s,  u"NanumGothicCoding"_s,
            u"Noto Sans CJK KR"_s, u"Noto Serif CJK KR"_s, u"Noto Sans Mono CJK KR"_s,
            u"UnDotum"_s};
        const QStringList allFixed = {u"NanumGothicCoding"_s, u"Noto Sans Mono CJK KR"_s};
        const QStringList nanum = {u"NanumBarunGothic"_s, u"NanumGothic"_s, u"NanumGothicCoding"_s};
        const QStringList nanumFixed = {u"NanumGothicCoding"_s};
        const QStringList other = {u"UnDotum"_s, u"UnBatang"_s, u"UnTaza"_s};
        const QStringList otherFixed = {u"UnTaza"_s};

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
        QTest::newRow("굴림체 with other fonts: a fixed-pitch one")
            << u"굴림체"_s << other << otherFixed << QStringList{u"UnTaza"_s};
        QTest::newRow("굴림 with other fonts: the first Korean one")
            << u"굴림"_s << other << otherFixed << QStringList{u"UnDotum"_s};
        QTest::newRow("no Korean font at all")
            << u"굴림"_s << QStringList{} << QStringList{} << QStringList{};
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

    // On this system: 굴림체 is drawn with a monospaced Korean face when one is installed.
    void gulimche_drawnWithAMonospacedKoreanFace()
    {
        const QStringList monospaced = {u"Noto Sans Mono CJK KR"_s, u"NanumGothicCoding"_s};
        const QStringList installed = QFontDatabase::families(QFontDatabase::Korean);
        if (std::none_of(monospaced.begin(), monospaced.end(),
                         [&](const QString& family) { return installed.contains(family); }))
            QSKIP("no monospaced Korean face installed");
        const QString drawnWith = QFontInfo(QFont(u"굴림체"_s)).family();
        QVERIFY2(monospaced.contains(drawnWith), qPrintable(drawnWith));
    }
};

QTEST_MAIN(tst_fonts)
#include "tst_fonts.moc"
