/*
 * Builds the widgets of the word-search mode and hands them back as a struct of plain pointers,
 * with no event connected. Three helpers fill one horizontal strip from left to right, so the
 * order in which BuildWordSPanel calls them is the order on screen: words, range, appearance. Each
 * helper stores its widgets in the shared struct and needs pnlFindWord to be set there first,
 * since it is their parent.
 */
#include "wordsearch/widgets/wordspanel.h"

#include "base/widgets/controlbuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

constexpr int WordEditWidth = 72;
constexpr int RangeBoxWidth = 72;
constexpr int RangeRowsDropped = 20;
constexpr int CombinationWidth = 60;
// One row for each entry AddWordBoxes puts into FindKindCombo, AND and OR; a third entry would
// call for a 3 here.
constexpr int CombinationRowsDropped = 2;

void AddWordBoxes(TWordSControls& c, QHBoxLayout* strip)
{
    QWidget* p = c.pnlFindWord;
    c.edWordSWord1 = MakeEdit(p, u"edWordSWord1"_s, u"찾을 낱말1 입력 (Alt+D)"_s, WordEditWidth);
    // Made after the first word box because it takes that box as an argument, though it stands to
    // its left: the order in the strip comes from the AddToStrip call below.
    c.Label2 = MakeLabel(p, u"Label2"_s, u"낱말 :"_s, c.edWordSWord1);
    c.edWordSWord2 = MakeEdit(p, u"edWordSWord2"_s, u"찾을 낱말2"_s, WordEditWidth);
    c.edWordSWord3 = MakeEdit(p, u"edWordSWord3"_s, u"찾을 낱말3"_s, WordEditWidth);
    c.btnOkWordS = MakeGlyphButton(p, u"btnOkWordS"_s, RunGlyph, u"찾기 실행 (Ctrl+Enter)"_s);
    c.FindKindCombo = MakeComboBox(p, u"FindKindCombo"_s, u"검색방법"_s, TComboKind::Editable,
                                   CombinationRowsDropped, CombinationWidth);
    c.FindKindCombo->addItems({u"AND"_s, u"OR"_s});
    // Index 0 is AND, so a new panel starts with it; swapping the items above would change that
    // default.
    c.FindKindCombo->setCurrentIndex(0);
    // Every letter and digit is taken on this screen (the translations' boxes among them), so
    // the key is Alt+-, named in the hint as the word box names Alt+D: the strip has no room
    // for "(-)".
    c.cbWordSIgnoreSpaces =
        MakeCaptioned<QCheckBox>(p, u"cbWordSIgnoreSpaces"_s, u"띄어쓰기 무시"_s,
                                 u"띄어쓰기와 상관없이 찾음: 그때에 = 그 때에 (Alt+-)"_s);
    c.cbWordSIgnoreSpaces->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Minus));
    AddToStrip(strip, {c.Label2, c.edWordSWord1, c.edWordSWord2, c.edWordSWord3, c.btnOkWordS,
                       c.FindKindCombo, c.cbWordSIgnoreSpaces});
}

// The ampersands give the three buttons Alt+A, Alt+O and Alt+N, so those letters are taken for
// other controls of the window. Both range boxes leave here without items.
void AddRangeControls(TWordSControls& c, QHBoxLayout* strip)
{
    QWidget* p = c.pnlFindWord;
    c.btnAllScope = MakeFlatButton(p, u"btnAllScope"_s, u"&A"_s, u"찾을 범위: 성경 전체"_s);
    c.btnOTScope = MakeFlatButton(p, u"btnOTScope"_s, u"&O"_s, u"찾을 범위: 구약만"_s);
    c.btnNTScope = MakeFlatButton(p, u"btnNTScope"_s, u"&N"_s, u"찾을 범위: 신약만"_s);
    c.cbScope1 = MakeComboBox(p, u"cbScope1"_s, u"[범위] ∼부터"_s, TComboKind::Editable,
                              RangeRowsDropped, RangeBoxWidth);
    c.Label1 = MakeLabel(p, u"Label1"_s, u"-"_s);
    c.cbScope2 = MakeComboBox(p, u"cbScope2"_s, u"[범위] ∼까지"_s, TComboKind::Editable,
                              RangeRowsDropped, RangeBoxWidth);
    strip->addSpacing(GroupGap);
    AddToStrip(strip,
               {c.btnAllScope, c.btnOTScope, c.btnNTScope, c.cbScope1, c.Label1, c.cbScope2});
}

// Copies the five controls of the shared appearance group into this panel's own fields; the object
// names passed in are what sets them apart from another panel's.
void AddAppearanceGroup(TWordSControls& c, QHBoxLayout* strip)
{
    const TAppearanceControls a =
        AddAppearanceControls(c.pnlFindWord, strip,
                              {u"cbWordSFName"_s, u"cbWordSFSize"_s, u"edWordSIndent"_s,
                               u"btnWordSFColor"_s, u"btnWordSBColor"_s});
    c.cbWordSFName = a.fontName;
    c.cbWordSFSize = a.fontSize;
    c.edWordSIndent = a.indent;
    c.btnWordSFColor = a.fontColour;
    c.btnWordSBColor = a.backColour;
    // Takes up the spare width at the right end, which keeps the controls together at the left;
    // anything added to the strip after it would land at the far right.
    strip->addStretch();
}

} // namespace

TWordSControls BuildWordSPanel(QWidget* parent)
{
    TWordSControls c;
    c.pnlWordS = MakePanel(parent, u"pnlWordS"_s);
    c.pnlFindWord = MakePanel(c.pnlWordS, u"pnlFindWord"_s);
    QHBoxLayout* strip = MakeStripLayout(c.pnlFindWord);
    AddWordBoxes(c, strip);
    AddRangeControls(c, strip);
    AddAppearanceGroup(c, strip);

    c.WordSRE1 = MakeResultPane(c.pnlWordS, u"WordSRE1"_s, true);

    StackStripAbove(c.pnlWordS, c.pnlFindWord, c.WordSRE1);
    // Hidden explicitly, so showing the parent does not bring the panel up with it: it needs a
    // show call of its own.
    c.pnlWordS->hide();
    return c;
}
