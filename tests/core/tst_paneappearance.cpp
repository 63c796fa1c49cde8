#include "lookup/clasettings.h"
#include "settings/paneappearance.h"
#include "settings/settingsfile.h"
#include "support/testdata.h"
#include "view/viewbsettings.h"
#include "wordsearch/wordssettings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The three sections that keep a pane appearance, each with its own keys, defaults and order.
enum class TSection { WordS, ClaS, ViewB };

// The view's panes read the installed font's name as the default; any name does here.
const QString ViewFont = u"굴림"_s;
// What every row writes, a system colour (negative) among it.
const TPaneAppearance Stored = {u"바탕"_s, 13, 7, 255, -2147483643};

// The section written with every other key at its default and the appearance as given (for
// the view: on every pane).
void WriteSection(TSection section, TSettingsFile& ini, const TPaneAppearance& appearance)
{
    switch (section) {
    case TSection::WordS: {
        TWordSSection words;
        words.appearance = appearance;
        WriteWordSSection(ini, words);
        break;
    }
    case TSection::ClaS: {
        TClaSSection lookup;
        lookup.appearance = appearance;
        WriteClaSSection(ini, lookup);
        break;
    }
    case TSection::ViewB: {
        TViewBSettings view;
        for (TViewBPaneSettings& pane : view.panes)
            pane.appearance = appearance;
        WriteViewBSettings(ini, view);
        break;
    }
    }
}

// For the view: pane 3's, so that a pane number in the keys counts.
TPaneAppearance ReadSection(TSection section, const TSettingsFile& ini)
{
    switch (section) {
    case TSection::WordS:
        return ReadWordSSection(ini).appearance;
    case TSection::ClaS:
        return ReadClaSSection(ini).appearance;
    case TSection::ViewB:
        break;
    }
    return ReadViewBSettings(ini, ViewFont).panes[3].appearance;
}

} // namespace

namespace QTest
{
template <> char* toString(const TPaneAppearance& a)
{
    return qstrdup(qPrintable(u"%1 %2pt, indent %3, colours %4 on %5"_s.arg(a.fontName)
                                  .arg(a.fontSize)
                                  .arg(a.indent)
                                  .arg(a.fontColor)
                                  .arg(a.backColor)));
}
} // namespace QTest

Q_DECLARE_METATYPE(TSection)
Q_DECLARE_METATYPE(TPaneAppearance)

class tst_paneappearance : public QObject
{
    Q_OBJECT
private slots:
    // Each section reads its own defaults, writes the appearance among its other keys in its
    // own order, and reads back what it wrote.
    void sectionKeepsItsKeysAndOrder_data()
    {
        QTest::addColumn<TSection>("section");
        QTest::addColumn<TPaneAppearance>("defaults");
        QTest::addColumn<QStringList>("entries"); // the section's first lines as written

        QTest::newRow("성구찾기: colours before the range, the font after it")
            << TSection::WordS << TPaneAppearance{u"맑은 고딕"_s, 11, 40, 0, 15335162}
            << u"찾기방법=AND|성구한글로=0|성구MSWord로=0|지운후에=1|글꼴색상=255|"
               u"배경색상=-2147483643|범위선택1=01 창|범위선택2=66 계|글꼴이름=바탕|"
               u"글꼴크기=13|들여쓰기=7|빈줄=0|판명추가=1"_s.split(u'|');
        QTest::newRow("성경절찾기: 빈줄 between the size and the indent")
            << TSection::ClaS << TPaneAppearance{u"맑은 고딕"_s, 11, 40, 0, 15660537}
            << u"성경절한글로=0|성경절MSWord로=0|지운후에=1|책번호=0|장번호=1|절번호=1|"
               u"글꼴색상=255|배경색상=-2147483643|글꼴이름=바탕|글꼴크기=13|빈줄=0|"
               u"들여쓰기=7|판명추가=1"_s.split(u'|');
        QTest::newRow("성경보기: each pane's five keys after its translation")
            << TSection::ViewB << TPaneAppearance{ViewFont, 11, 40, 0, 16576510}
            << u"책명=0|장수=1|책장절=1|장절=0|판명추가=1|빈줄=0|창수=2|창모양=세로|창연결=1|"
               u"번역판0=|글꼴이름0=바탕|글꼴크기0=13|들여쓰기0=7|글꼴색상0=255|"
               u"배경색상0=-2147483643|번역판1="_s.split(u'|');
    }
    void sectionKeepsItsKeysAndOrder()
    {
        QFETCH(TSection, section);
        QFETCH(TPaneAppearance, defaults);
        QFETCH(QStringList, entries);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TSettingsFile ini(dir.filePath(u"srvl.opt"_s));

        QCOMPARE(ReadSection(section, ini), defaults);
        WriteSection(section, ini, Stored);
        QCOMPARE(SettingsEntries(ini.FileName()).mid(0, entries.size()), entries);
        QCOMPARE(ReadSection(section, ini), Stored);
    }
};

QTEST_APPLESS_MAIN(tst_paneappearance)
#include "tst_paneappearance.moc"
