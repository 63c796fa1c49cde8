/*
 * Creates the widgets of the verse-lookup mode and hands their pointers back in one TClaSControls
 * value. BuildClaSPanel makes the panel and its strip first, since each helper takes pnClause as
 * the parent of its controls and appends them to the same strip layout. The order of the helper
 * calls is therefore the order of the groups along the strip. The result pane and the history list
 * are children of the panel itself, outside the strip.
 */
#include "lookup/widgets/claspanel.h"

#include "base/widgets/controlbuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

constexpr int ReferenceEditWidth = 130;
constexpr int BookListWidth = 90;
constexpr int NumberListWidth = 50;
constexpr int PositionRowsDropped = 25;
// The history list opens under the history buttons.
constexpr QPoint HistoryListPlace(332, 26);

void AddStepControls(TClaSControls& c, QHBoxLayout* strip)
{
    QWidget* p = c.pnClause;
    c.btnBookPrior = MakeGlyphButton(p, u"btnBookPrior"_s, BookPriorGlyph, u"이전 책으로 (F6)"_s);
    c.btnChapPrior =
        MakeGlyphButton(p, u"btnChapPrior"_s, ChapterPriorGlyph, u"이전 장으로 (F7)"_s);
    c.btnJeolPrior = MakeGlyphButton(p, u"btnJeolPrior"_s, VersePriorGlyph, u"이전 절로 (F8)"_s);
    c.edClaSWord = MakeEdit(p, u"edClaSWord"_s, u"성경절 직접 입력 (Alt+D)"_s, ReferenceEditWidth);
    // The edit is made before its label because MakeLabel takes it as an argument; until then the
    // pointer is null.
    c.Label4 = MakeLabel(p, u"Label4"_s, u"입력 :"_s, c.edClaSWord);
    c.btnJeolNext = MakeGlyphButton(p, u"btnJeolNext"_s, VerseNextGlyph, u"다음 절로 (F9)"_s);
    c.btnChapNext = MakeGlyphButton(p, u"btnChapNext"_s, ChapterNextGlyph, u"다음 장으로 (F10)"_s);
    c.btnBookNext = MakeGlyphButton(p, u"btnBookNext"_s, BookNextGlyph, u"다음 책으로 (F11)"_s);
    c.btnOkClause = MakeGlyphButton(p, u"btnOkClause"_s, RunGlyph, u"찾기 실행 (Ctrl+Enter)"_s);
    // This list, not the order of creation, sets the places in the strip: Label4 is made after the
    // edit but stands first.
    AddToStrip(strip, {c.Label4, c.btnBookPrior, c.btnChapPrior, c.btnJeolPrior, c.edClaSWord,
                       c.btnJeolNext, c.btnChapNext, c.btnBookNext, c.btnOkClause});
}

void AddHistoryGroup(TClaSControls& c, QHBoxLayout* strip)
{
    // AddHistoryButtons is given the strip and places the buttons itself, so no AddToStrip call
    // follows as it does for the step controls.
    const THistoryButtons b =
        AddHistoryButtons(c.pnClause, strip, {u"btnToLeft"_s, u"btnToRight"_s, u"btnHistory"_s});
    c.btnToLeft = b.back;
    c.btnToRight = b.forward;
    c.btnHistory = b.list;
}

void AddPositionLists(TClaSControls& c, QHBoxLayout* strip)
{
    QWidget* p = c.pnClause;
    c.cbBible = MakeComboBox(p, u"cbBible"_s, u"성경책명"_s, TComboKind::Editable,
                             PositionRowsDropped, BookListWidth);
    c.cbChapter = MakeComboBox(p, u"cbChapter"_s, u"장"_s, TComboKind::Editable,
                               PositionRowsDropped, NumberListWidth);
    c.cbClause = MakeComboBox(p, u"cbClause"_s, u"절"_s, TComboKind::Editable, PositionRowsDropped,
                              NumberListWidth);
    strip->addSpacing(GroupGap);
    AddToStrip(strip, {c.cbBible, c.cbChapter, c.cbClause});
}

void AddAppearanceGroup(TClaSControls& c, QHBoxLayout* strip)
{
    const TAppearanceControls a =
        AddAppearanceControls(c.pnClause, strip,
                              {u"cbClaSFName"_s, u"cbClaSFSize"_s, u"edClaSIndent"_s,
                               u"btnClaSFColor"_s, u"btnClaSBColor"_s});
    c.cbClaSFName = a.fontName;
    c.cbClaSFSize = a.fontSize;
    c.edClaSIndent = a.indent;
    c.btnClaSFColor = a.fontColour;
    c.btnClaSBColor = a.backColour;
    // This button is not part of the shared appearance group, so it is made and placed separately,
    // right after that group.
    c.SpeedButton14 =
        MakeFlatButton(c.pnClause, u"SpeedButton14"_s, u"입력예"_s, u"직접 입력예 보기"_s);
    strip->addWidget(c.SpeedButton14);
    // The stretch takes the spare width and keeps the controls packed together. It has to come
    // last: a control added after it would be pushed to the far end.
    strip->addStretch();
}

} // namespace

TClaSControls BuildClaSPanel(QWidget* parent)
{
    TClaSControls c;
    // The helpers read pnClause from c, so both panels must be set before the first helper runs.
    c.pnlClaS = MakePanel(parent, u"pnlClaS"_s);
    c.pnClause = MakePanel(c.pnlClaS, u"pnClause"_s);
    QHBoxLayout* strip = MakeStripLayout(c.pnClause);
    AddStepControls(c, strip);
    AddHistoryGroup(c, strip);
    AddPositionLists(c, strip);
    AddAppearanceGroup(c, strip);

    c.ClaSRE1 = MakeResultPane(c.pnlClaS, u"ClaSRE1"_s, false);
    // Qt stacks a new child above its earlier siblings, so making LB after the strip and the pane
    // lets it open over them.
    c.LB = MakeHistoryList(c.pnlClaS, u"LB"_s, HistoryListPlace);

    // LB is not passed to the layout, which leaves it at HistoryListPlace instead of taking room
    // from the pane.
    StackStripAbove(c.pnlClaS, c.pnClause, c.ClaSRE1);
    // An explicit hide keeps the panel out of sight even when its parent is shown later.
    c.pnlClaS->hide();
    return c;
}
