/*
 * Creates named widgets and the strips that hold them, with shared sizes, margins and icons. A
 * control is made as a child of the given parent, so Qt deletes it with that parent and the
 * returned pointer owns nothing. Making a control and placing it are separate steps: AddToStrip
 * puts finished controls into a layout, and the appearance and history groups do both for a whole
 * set, returning the pointers together. Icons come from GlyphIcon, which paints some glyphs itself
 * and takes the rest from the icon theme or the style.
 */
#include "base/widgets/controlbuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPolygonF>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

constexpr int HistoryListWidth = 100;
// Equals the lower bound that HistoryListHeight applies; the two need to change together.
constexpr int HistoryListMinHeight = 34;
constexpr int SmallestFontSize = 8;
constexpr int LargestFontSize = 50;
constexpr int FontListWidth = 120;
constexpr int FontSizeWidth = 48;
// The 43 font sizes do not fit in 20 rows, so that list scrolls.
constexpr int FontRowsDropped = 20;
constexpr int IndentEditWidth = 36;

// Every row of a history list is drawn at the same height, whatever its font.
class TFixedRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the height is replaced; the width still follows the text of the row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), HistoryItemHeight};
    }
};

// The object name is what findChild and style sheet selectors go by, so renaming a control can
// break a lookup elsewhere.
template <typename T> T* MakeNamed(QWidget* parent, const QString& name, const QString& hint = {})
{
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setToolTip(hint);
    return control;
}

void FillFontSizes(QComboBox* combo)
{
    for (int size = SmallestFontSize; size <= LargestFontSize; ++size)
        combo->addItem(QString::number(size));
    // Selects by text, not by position: "11" is at index 3 now and would move if SmallestFontSize
    // changed.
    combo->setCurrentIndex(combo->findText(u"11"_s));
}

} // namespace

QWidget* MakePanel(QWidget* parent, const QString& name)
{
    return MakeNamed<QWidget>(parent, name);
}

QHBoxLayout* MakeStripLayout(QWidget* strip)
{
    // Constructing the layout with strip installs it there; a widget takes only one layout, so
    // this runs once per strip.
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(2);
    return layout;
}

void AddToStrip(QHBoxLayout* strip, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        strip->addWidget(control);
}

// The panel gets a fixed place instead of a cell in a layout, so it must size itself: adjustSize
// comes after AddToStrip because it measures the controls in the row. The panel stays hidden until
// the caller shows it.
void ArrangeModeToolPanel(QWidget* panel, std::initializer_list<QWidget*> controls)
{
    QHBoxLayout* row = MakeStripLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    AddToStrip(row, controls);
    panel->adjustSize();
    panel->move(ModeToolPanelPlace);
    panel->hide();
}

void StackStripAbove(QWidget* panel, QWidget* strip, QWidget* filling)
{
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(strip);
    // The stretch of 1 gives filling the spare height, while the strip, with stretch 0, keeps to
    // its own.
    column->addWidget(filling, 1);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy)
{
    auto* label = MakeNamed<QLabel>(parent, name);
    label->setText(caption);
    // With a buddy set, a mnemonic in the caption moves the focus to that control.
    label->setBuddy(buddy);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& hint, int width)
{
    auto* edit = MakeNamed<QLineEdit>(parent, name, hint);
    edit->setFixedWidth(width);
    return edit;
}

// The stepping glyphs are painted: the style's and the icon theme's media glyphs are drawn so
// pale that the buttons look disabled. Triangles point the way; a bar marks a book's end.
struct TStepGlyph {
    int triangles;
    bool bar;
    bool forward;
};

QIcon PaintedStepIcon(const TStepGlyph& glyph)
{
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    // A new pixmap holds undefined pixels, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!glyph.forward) {
        // Mirrors the drawing, x becoming 16 - x, so the code below describes only the forward
        // form. The bar of a backward glyph thus lands on the left.
        painter.translate(Size, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 70, 150));
    const qreal width = glyph.triangles == 1 ? 8 : 6;
    // Centres the glyph. Two triangles of 6 and a bar of 2 take 14 of the 16 pixels: the triangles
    // start at 1 and 7, the bar at 13. A single triangle runs from 4 to 12.
    qreal x = (Size - glyph.triangles * width - (glyph.bar ? 2 : 0)) / 2;
    for (int i = 0; i < glyph.triangles; ++i, x += width)
        painter.drawPolygon(QPolygonF({{x, 3}, {x + width, 8}, {x, 13}}));
    if (glyph.bar)
        painter.drawRect(QRectF(x, 3, 2, 10));
    return QIcon(pixmap);
}

// Tries the painted glyphs first, then the theme, then the style. The pixmaps and the style need a
// running QApplication, so no icon can be made before it exists.
QIcon GlyphIcon(QStyle::StandardPixmap glyph)
{
    static const QHash<int, TStepGlyph> stepGlyphs = {
        {QStyle::SP_MediaSkipBackward, {2, true, false}},
        {QStyle::SP_MediaSeekBackward, {2, false, false}},
        {QStyle::SP_ArrowLeft, {1, false, false}},
        {QStyle::SP_ArrowRight, {1, false, true}},
        {QStyle::SP_MediaSeekForward, {2, false, true}},
        {QStyle::SP_MediaSkipForward, {2, true, true}},
    };
    static const QHash<int, QString> themeNames = {
        {QStyle::SP_ArrowBack, u"edit-undo"_s},
        {QStyle::SP_ArrowForward, u"edit-redo"_s},
    };
    if (stepGlyphs.contains(glyph))
        return PaintedStepIcon(stepGlyphs.value(glyph));
    const QIcon fallback = QApplication::style()->standardIcon(glyph);
    // A glyph in neither table, such as SP_FileDialogDetailedView, gives an empty name here and
    // keeps the style's icon.
    const QString themeName = themeNames.value(glyph);
    return themeName.isEmpty() ? fallback : QIcon::fromTheme(themeName, fallback);
}

QToolButton* MakeGlyphButton(QWidget* parent, const QString& name, QStyle::StandardPixmap glyph,
                             const QString& hint)
{
    auto* button = MakeNamed<QToolButton>(parent, name, hint);
    button->setIcon(GlyphIcon(glyph));
    button->setAutoRaise(true);
    return button;
}

QToolButton* MakeFlatButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& hint)
{
    auto* button = MakeCaptioned<QToolButton>(parent, name, caption, hint);
    button->setAutoRaise(true);
    return button;
}

QComboBox* MakeComboBox(QWidget* parent, const QString& name, const QString& hint, TComboKind kind,
                        int rowsDropped, int width)
{
    auto* combo = MakeNamed<QComboBox>(parent, name, hint);
    combo->setEditable(kind == TComboKind::Editable);
    if (combo->isEditable())
        combo->setInsertPolicy(QComboBox::NoInsert); // a typed text is not an item
    combo->setMaxVisibleItems(rowsDropped);
    combo->setFixedWidth(width);
    return combo;
}

// Only the size list is filled here, with 11 selected; fontName comes back without items, and the
// caller has to add them.
TAppearanceControls AddAppearanceControls(QWidget* parent, QHBoxLayout* strip,
                                          const TAppearanceNames& names)
{
    TAppearanceControls c;
    c.fontName = MakeComboBox(parent, names.fontName, u"글꼴 이름"_s, TComboKind::FixedList,
                              FontRowsDropped, FontListWidth);
    c.fontSize = MakeComboBox(parent, names.fontSize, u"글꼴 크기"_s, TComboKind::Editable,
                              FontRowsDropped, FontSizeWidth);
    FillFontSizes(c.fontSize);
    c.indent = MakeEdit(parent, names.indent, u"들여쓰기"_s, IndentEditWidth);
    c.fontColour = MakeFlatButton(parent, names.fontColour, u"◈"_s, u"글자색 설정"_s);
    c.backColour = MakeFlatButton(parent, names.backColour, u"◆"_s, u"배경색 설정"_s);
    // Layout items stand in the order they are added, so the gap must come before the controls it
    // sets apart.
    strip->addSpacing(GroupGap);
    AddToStrip(strip, {c.fontName, c.fontSize, c.indent, c.fontColour, c.backColour});
    return c;
}

// The keys named in the hints are only text; these buttons get no shortcut here.
THistoryButtons AddHistoryButtons(QWidget* parent, QHBoxLayout* strip, const THistoryNames& names)
{
    THistoryButtons b;
    b.back =
        MakeGlyphButton(parent, names.back, QStyle::SP_ArrowBack, u"이전 찾은 곳으로 (Ctrl+F8)"_s);
    b.forward = MakeGlyphButton(parent, names.forward, QStyle::SP_ArrowForward,
                                u"이후 찾은 곳으로 (Ctrl+F9)"_s);
    b.list = MakeGlyphButton(parent, names.list, QStyle::SP_FileDialogDetailedView,
                             u"히스토리 보기 (Ctrl+F10)"_s);
    strip->addSpacing(GroupGap);
    AddToStrip(strip, {b.back, b.forward, b.list});
    return b;
}

QTextEdit* MakeResultPane(QWidget* parent, const QString& name, bool richText)
{
    auto* pane = MakeNamed<QTextEdit>(parent, name);
    // Governs what the user can paste or drop; the program can still insert formatted text when it
    // is false.
    pane->setAcceptRichText(richText);
    // A bar that came and went would change the text width and wrap the lines anew as results
    // arrive.
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return pane;
}

QPlainTextEdit* MakeStagingMemo(QWidget* parent)
{
    auto* memo = MakeNamed<QPlainTextEdit>(parent, u"Memo1"_s);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->hide();
    return memo;
}

QListWidget* MakeHistoryList(QWidget* parent, const QString& name, QPoint pos)
{
    auto* list = MakeNamed<QListWidget>(parent, name);
    // A view does not own its delegate, so the list is made its parent to have it deleted along.
    list->setItemDelegate(new TFixedRowDelegate(list));
    // Lets the view measure one row for all, which holds for the height because the delegate fixes
    // it.
    list->setUniformItemSizes(true);
    list->setGeometry(pos.x(), pos.y(), HistoryListWidth, HistoryListMinHeight);
    list->hide();
    return list;
}
