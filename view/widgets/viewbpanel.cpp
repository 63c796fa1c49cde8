/*
 * Builds the widgets of the Bible view: the main panel with its tool strip and eight text panes,
 * the option panel for the toolbar, and the two floating button grids for picking a book or a
 * chapter. Each Build function fills a struct of plain pointers and returns it by value, while the
 * widgets belong to their Qt parents. No signals are connected here, so the caller does that with
 * the returned pointers. In the picker arrays the position is the zero-based book or chapter
 * index, whereas the object names count from 1. MarkMissingVersions stands apart from the building
 * and can be run again on a filled list.
 */
#include "view/widgets/viewbpanel.h"

#include "base/widgets/controlbuilder.h"
#include "store/biblefile.h"
#include "store/catalogue.h"
#include "view/chapterlines.h"
#include "view/viewnavigation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

constexpr int VersionListWidth = 130;
constexpr int VersionRowsDropped = 30;
constexpr int ReferenceEditWidth = 110;
constexpr int ArrangementListWidth = 60;
constexpr int PaneCountListWidth = 40;
// The history list opens under the history buttons.
constexpr QPoint HistoryListPlace(562, 29);

constexpr int PickerButtonWidth = 45;
constexpr int PickerButtonHeight = 30;
constexpr int PickerColumns = 10;
constexpr int PickerBorder = 2;
constexpr int BookPickerRows = 7; // the Old Testament in four rows, the New in three
// Fifteen rows of ten columns hold 150 chapter buttons.
constexpr int ChapterPickerRows = 15;

void AddPositionControls(TViewBControls& c, QHBoxLayout* strip)
{
    QWidget* p = c.pnlViewBTool;
    c.ViewEKKind = MakeComboBox(p, u"ViewEKKind"_s, u"성경 번역판 선택 (Ctrl+N)"_s,
                                TComboKind::FixedList, VersionRowsDropped, VersionListWidth);
    c.ViewEKKind->addItems(ViewVersionNames());
    // The names must already be in the list, because setItemData has no effect on a row that does
    // not exist.
    MarkMissingVersions(c.ViewEKKind);
    c.btnPreBook = MakeGlyphButton(p, u"btnPreBook"_s, BookPriorGlyph, u"이전 책으로 (F7)"_s);
    c.btnPreChapter =
        MakeGlyphButton(p, u"btnPreChapter"_s, ChapterPriorGlyph, u"이전 장으로 (F8)"_s);
    // The first book and chapter 1 are only starting captions; RE1Enter writes over them. The
    // ampersand makes the bracketed letter the Alt shortcut.
    c.btnBook = MakeCaptioned<QPushButton>(p, u"btnBook"_s, BookFullName(0) + u"(&J)"_s,
                                           u"성경 책명 선택 (Alt+J)"_s);
    c.btnChapter =
        MakeCaptioned<QPushButton>(p, u"btnChapter"_s, u"1 장(&K)"_s, u"장 선택 (Alt+K)"_s);
    c.btnNextChapter =
        MakeGlyphButton(p, u"btnNextChapter"_s, ChapterNextGlyph, u"다음 장으로 (F9)"_s);
    c.btnNextBook = MakeGlyphButton(p, u"btnNextBook"_s, BookNextGlyph, u"다음 책으로 (F10)"_s);
    c.edClause = MakeEdit(p, u"edClause"_s, u"성경절 직접 입력 (Alt+D)"_s, ReferenceEditWidth);
    c.btnOkViewB = MakeGlyphButton(p, u"btnOkViewB"_s, RunGlyph, u"찾기 실행 (Ctrl+Enter)"_s);
    AddToStrip(strip, {c.ViewEKKind, c.btnPreBook, c.btnPreChapter, c.btnBook, c.btnChapter,
                       c.btnNextChapter, c.btnNextBook, c.edClause, c.btnOkViewB});
}

void AddHistoryGroup(TViewBControls& c, QHBoxLayout* strip)
{
    const THistoryButtons b = AddHistoryButtons(
        c.pnlViewBTool, strip, {u"btnHLeft"_s, u"btnHRight"_s, u"btnViewBHistory"_s});
    c.btnHLeft = b.back;
    c.btnHRight = b.forward;
    c.btnViewBHistory = b.list;
}

void AddAppearanceGroup(TViewBControls& c, QHBoxLayout* strip)
{
    const TAppearanceControls a = AddAppearanceControls(
        c.pnlViewBTool, strip,
        {u"cbViewBFName"_s, u"cbViewBFSize"_s, u"edViewBIndent"_s, u"btnFColor"_s, u"btnBColor"_s});
    c.cbViewBFName = a.fontName;
    c.cbViewBFSize = a.fontSize;
    c.edViewBIndent = a.indent;
    c.btnFColor = a.fontColour;
    c.btnBColor = a.backColour;
    // The stretch takes up the spare width and keeps the controls together at the left, so this
    // group has to be added last.
    strip->addStretch();
}

// The number counts from 1 and ends up in the object name, giving RE1 to RE8.
QTextEdit* MakeViewPane(QWidget* bkPan, int number)
{
    QTextEdit* pane = MakeResultPane(bkPan, u"RE"_s + QString::number(number), false);
    pane->setReadOnly(true);
    QFont paneFont;
    paneFont.setFamily(u"굴림"_s);
    pane->setFont(paneFont);
    return pane;
}

// The view places the panes itself (bkPanResize); only RE1 shows until it does.
void AddPanes(TViewBControls& c)
{
    // The table lets one loop fill eight separate fields. It must have exactly ViewPaneCount
    // entries: a larger count would leave null pointers that the loop then writes through.
    QTextEdit** fields[ViewPaneCount] = {&c.RE1, &c.RE2, &c.RE3, &c.RE4,
                                         &c.RE5, &c.RE6, &c.RE7, &c.RE8};
    for (int i = 0; i < ViewPaneCount; ++i) {
        *fields[i] = MakeViewPane(c.bkPan, i + 1);
        (*fields[i])->setVisible(i == 0);
    }
}

// The first button of each testament and of each fifty chapters stands out.
void MarkAsLandmark(QPushButton* button)
{
    // Only the weight is set on this new font, and only the text colour on the palette below, so
    // family, size and the other colours are still inherited.
    QFont bold;
    bold.setBold(true);
    button->setFont(bold);
    QPalette blue;
    blue.setColor(QPalette::ButtonText, Qt::blue);
    button->setPalette(blue);
}

// The panel has no layout; its size comes from the fixed button grid plus the border on both
// sides. Ten columns give 10 * 45 + 2 * 2 = 454 in width, and seven rows give 7 * 30 + 4 = 214 in
// height.
QFrame* MakePickerPanel(QWidget* parent, const QString& name, int rows)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(PickerBorder);
    panel->setAutoFillBackground(true); // it floats over the panes
    panel->resize(PickerColumns * PickerButtonWidth + 2 * PickerBorder,
                  rows * PickerButtonHeight + 2 * PickerBorder);
    panel->hide();
    return panel;
}

QPushButton* MakePickerButton(QFrame* panel, const QString& name, const QString& caption, int row,
                              int column)
{
    auto* button = MakeCaptioned<QPushButton>(panel, name, caption, {});
    // Row 1, column 2 lands at x = 2 + 2 * 45 = 92 and y = 2 + 30 = 32, just inside the border.
    button->setGeometry(PickerBorder + column * PickerButtonWidth,
                        PickerBorder + row * PickerButtonHeight, PickerButtonWidth,
                        PickerButtonHeight);
    return button;
}

// The New Testament starts a row of its own.
int BookPickerRow(int book)
{
    if (book < OldTestamentBooks)
        return book / PickerColumns;
    // The division rounds up so that a partly filled last row is not shared: 39 books give (39 +
    // 9) / 10 = 4. Book 39 then opens row 4, and book 65 falls in row 4 + 26 / 10 = 6, the last of
    // the seven.
    const int firstNewRow = (OldTestamentBooks + PickerColumns - 1) / PickerColumns;
    return firstNewRow + (book - OldTestamentBooks) / PickerColumns;
}

// The count restarts with the New Testament, so book 38 sits in column 8 and book 39 in column 0.
// This has to split the books at the same point as BookPickerRow, or buttons would overlap.
int BookPickerColumn(int book)
{
    return (book < OldTestamentBooks ? book : book - OldTestamentBooks) % PickerColumns;
}

void AddBookButtons(TViewPickers& pickers)
{
    for (int book = 0; book < BookCount; ++book) {
        QPushButton* button =
            MakePickerButton(pickers.pnlBook, u"Buttn"_s + QString::number(book + 1),
                             BookPickerCaption(book), BookPickerRow(book), BookPickerColumn(book));
        if (IsMarkedBookButton(book))
            MarkAsLandmark(button);
        // The handlers index this array with the zero-based book number, so the order must stay
        // that of the books.
        pickers.BookButtons[book] = button;
    }
}

void AddChapterButtons(TViewPickers& pickers)
{
    // Index 22 becomes Button23 with caption 23, in row 2, column 2.
    for (int index = 0; index < MaxChapters; ++index) {
        const QString number = QString::number(index + 1);
        QPushButton* button = MakePickerButton(pickers.pnlChapter, u"Button"_s + number, number,
                                               index / PickerColumns, index % PickerColumns);
        if (IsMarkedChapterButton(index))
            MarkAsLandmark(button);
        pickers.ChapterButtons[index] = button;
    }
}

} // namespace

// The items stand in slot order.
void MarkMissingVersions(QComboBox* versions)
{
    // The grey comes from the list's own disabled text colour, so it follows the palette; the
    // marked rows are not disabled and can still be picked.
    const QColor grey = versions->palette().color(QPalette::Disabled, QPalette::Text);
    for (int slot = 0; slot < VersionCount; ++slot) {
        const QString missing = MissingBibleFilesHint(VersionTable()[slot].prefix);
        // An invalid QVariant clears the role, so a version whose files have turned up loses its
        // hint and its grey on the next call.
        versions->setItemData(slot, missing.isEmpty() ? QVariant() : QVariant(missing),
                              Qt::ToolTipRole);
        versions->setItemData(slot, missing.isEmpty() ? QVariant() : QVariant(grey),
                              Qt::ForegroundRole);
    }
}

TViewBControls BuildViewBPanel(QWidget* parent)
{
    TViewBControls c;
    c.pnlViewB = MakePanel(parent, u"pnlViewB"_s);
    c.pnlViewBTool = MakePanel(c.pnlViewB, u"pnlViewBTool"_s);
    QHBoxLayout* strip = MakeStripLayout(c.pnlViewBTool);
    // The three groups share one strip and are added from left to right.
    AddPositionControls(c, strip);
    AddHistoryGroup(c, strip);
    AddAppearanceGroup(c, strip);

    c.bkPan = MakePanel(c.pnlViewB, u"bkPan"_s);
    AddPanes(c);
    StackStripAbove(c.pnlViewB, c.pnlViewBTool, c.bkPan);
    // Created after bkPan under the same parent, the history list stacks above the panes it opens
    // over.
    c.LB2 = MakeHistoryList(c.pnlViewB, u"LB2"_s, HistoryListPlace);
    c.pnlViewB->hide();
    return c;
}

TToolViewBControls BuildTBViewB(QWidget* toolbar)
{
    TToolViewBControls c;
    c.pnlTBViewB = MakePanel(toolbar, u"pnlTBViewB"_s);
    QWidget* p = c.pnlTBViewB;
    c.cbViewBAll = MakeCaptioned<QRadioButton>(p, u"cbViewBAll"_s, u"책(&B)"_s, u"책장절 표시"_s);
    // Radio buttons with the same parent exclude each other, so checking this one is enough to set
    // the pair.
    c.cbViewBAll->setChecked(true);
    c.cbViewBJangJeol =
        MakeCaptioned<QRadioButton>(p, u"cbViewBJangJeol"_s, u"장(&T)"_s, u"장절만 표시"_s);
    c.cbViewBVName =
        MakeCaptioned<QCheckBox>(p, u"cbViewBVName"_s, u"판(&0)"_s, u"장절 뒤에 번역판명 포함"_s);
    c.cbViewBEmptyLine =
        MakeCaptioned<QCheckBox>(p, u"cbViewBEmptyLine"_s, u"줄(&1)"_s, u"절 사이에 빈줄 추가함"_s);
    c.cbConnect =
        MakeCaptioned<QCheckBox>(p, u"cbConnect"_s, u"연동(&2)"_s, u"각 창의 성경 장절을 연동함"_s);
    c.cbConnect->setChecked(true);
    QPalette green;
    // Both text roles are set because widget styles differ in which one they use for the caption.
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    green.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    c.cbConnect->setPalette(green);
    // The drop-down length equals the number of items, so the whole list shows without scrolling.
    c.cbWinShape = MakeComboBox(p, u"cbWinShape"_s, u"창 배열 방법"_s, TComboKind::FixedList,
                                WinShapeItems().size(), ArrangementListWidth);
    c.cbWinShape->addItems(WinShapeItems());
    c.cbWinNum = MakeComboBox(p, u"cbWinNum"_s, u"창 갯수"_s, TComboKind::FixedList, ViewPaneCount,
                              PaneCountListWidth);
    c.cbWinNum->addItems(WinNumItems());

    ArrangeModeToolPanel(p, {c.cbViewBAll, c.cbViewBJangJeol, c.cbViewBVName, c.cbViewBEmptyLine,
                             c.cbConnect, c.cbWinShape, c.cbWinNum});
    return c;
}

TViewPickers BuildViewPickers(QWidget* parent)
{
    TViewPickers pickers;
    // Both panels must exist before the buttons are added, since each button is created as a child
    // of its panel.
    pickers.pnlBook = MakePickerPanel(parent, u"pnlBook"_s, BookPickerRows);
    pickers.pnlChapter = MakePickerPanel(parent, u"pnlChapter"_s, ChapterPickerRows);
    AddBookButtons(pickers);
    AddChapterButtons(pickers);
    return pickers;
}
