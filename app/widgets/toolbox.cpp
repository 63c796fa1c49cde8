/*
 * Builds the main tool bar from a fixed table of buttons, with the mode buttons put in at the one
 * row that has no field. BuildToolBox walks the table from left to right, and its addButton moves
 * a running left edge that also places the bevels. ButtonIcon chooses each picture, from the icon
 * theme or drawn by GlyphIcon. The widgets belong to their Qt parents; the returned
 * TToolBoxControls only points at them.
 */
#include "app/widgets/toolbox.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr int ButtonWidth = 26;
constexpr int ButtonHeight = 24;
constexpr int ButtonTop = 5;
constexpr int IconSize = 16;

// One step of the row: a button and the member that receives its pointer, or the place of the mode
// buttons, with an optional bevel behind it.
struct TToolButtonDef {
    QToolButton* TToolBoxControls::*field; // nullptr: the mode buttons stand here
    TToolButtonLook look;
    bool bevelAfter;
};

QIcon GlyphIcon(const QString& glyph)
{
    QPixmap pixmap(IconSize, IconSize);
    // A new pixmap holds undefined pixels, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 110));
    // The half-pixel offset puts the one-pixel outline on pixel centres, from 0.5 to 15.5, which
    // keeps the straight edges sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, IconSize - 1, IconSize - 1), 3, 3);
    QFont font = painter.font();
    // Longer glyphs get smaller letters to fit the 16-pixel square.
    font.setPixelSize(glyph.size() > 1 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

QIcon ButtonIcon(const TToolButtonLook& look)
{
    const QIcon themed = QIcon::fromTheme(look.themeIcon);
    return themed.isNull() ? GlyphIcon(look.glyph) : themed;
}

// The order of the entries is the order on screen; moving one moves its button and the bevel after
// it.
const std::vector<TToolButtonDef>& ToolButtonDefs()
{
    using T = TToolBoxControls;
    static const std::vector<TToolButtonDef> defs = {
        {&T::btnExit,
         {u"btnExit"_s, u"사로벨 종료 (Alt+X)"_s, u"application-exit"_s, u"X"_s},
         false},
        {&T::btnConfig,
         {u"btnConfig"_s, u"환경설정 (Ctrl+E)"_s, u"preferences-system"_s, u"설"_s},
         false},
        {&T::btnSave,
         {u"btnSave"_s, u"파일로 저장  (Ctrl+S)"_s, u"document-save"_s, u"저"_s},
         false},
        {&T::btnPrint, {u"btnPrint"_s, u"인쇄  (Ctrl+P)"_s, u"document-print"_s, u"인"_s}, true},
        {nullptr, {}, true}, // the mode buttons
        {&T::btnPassToView,
         {u"btnPassToView"_s, u"선택한 성경절 성경보기로 보기 (Ctrl+G)"_s, u"format-indent-more"_s,
          u"→"_s},
         false},
        {&T::btnToHWP, {u"btnToHWP"_s, QString(), u"insert-text"_s, u"한"_s}, false},
        {&T::btnToMSWord,
         {u"btnToMSWord"_s, u"MS Word로 보내기 (Ctrl+M)"_s, u"accessories-text-editor"_s, u"W"_s},
         true},
        {&T::btnSelectAll,
         {u"btnSelectAll"_s, u"전체선택 (Ctrl+A)"_s, u"edit-select-all"_s, u"전"_s},
         false},
        {&T::btnCopy, {u"btnCopy"_s, u"복사하기 (Ctrl+C)"_s, u"edit-copy"_s, u"복"_s}, false},
        {&T::btnPaste, {u"btnPaste"_s, u"붙여넣기 (Ctrl+V)"_s, u"edit-paste"_s, u"붙"_s}, false},
        {&T::btnDeleteAll,
         {u"btnDeleteAll"_s, u"모두지우기 (F12)"_s, u"edit-delete"_s, u"지"_s},
         true},
        {&T::btnHelp, {u"btnHelp"_s, u"도움말"_s, u"help-browser"_s, u"?"_s}, false},
        {&T::btnHome, {u"btnHome"_s, u"사로벨 홈피 가기"_s, u"emblem-web"_s, u"홈"_s}, false},
        {&T::btnAbout, {u"btnAbout"_s, u"사로벨 정보"_s, u"help-about"_s, u"i"_s}, true},
    };
    return defs;
}

} // namespace

void AddBevel(QWidget* panel, const QRect& place)
{
    auto* bevel = new QFrame(panel);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(place);
}

TToolBoxControls BuildToolBox(QWidget* parent, const std::vector<TToolButtonLook>& modeButtons)
{
    TToolBoxControls controls;
    auto* panel = new QFrame(parent);
    panel->setObjectName(u"pnlToolBox"_s);
    panel->setFixedHeight(ToolBoxHeight);
    controls.pnlToolBox = panel;

    // The next free x position. The first four buttons stand at 3, 29, 55 and 81 and leave it at
    // 107; the bevel goes to 109 and the next group starts at 114. With three modes the row ends
    // at 480, just before ModeToolLeft (488); a fourth would add 26 and run past it.
    int left = 3;
    // Captures left by reference, so each call moves the edge for the buttons and bevels that
    // follow.
    const auto addButton = [panel, &left](const TToolButtonLook& look) {
        auto* button = new QToolButton(panel);
        button->setObjectName(look.name);
        button->setToolTip(look.hint);
        button->setAutoRaise(true);
        button->setIcon(ButtonIcon(look));
        button->setIconSize(QSize(IconSize, IconSize));
        button->setGeometry(left, ButtonTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth;
        return button;
    };
    for (const TToolButtonDef& def : ToolButtonDefs()) {
        // The mode buttons are appended in the caller's order, and BindToolBox relies on that when
        // it matches them to modes by index.
        if (def.field)
            controls.*def.field = addButton(def.look);
        else
            for (const TToolButtonLook& look : modeButtons)
                controls.modeButtons.push_back(addButton(look));
        if (def.bevelAfter) {
            AddBevel(panel, QRect(left + 2, ButtonTop - 1, 2, ButtonHeight + 2));
            left += 7;
        }
    }
    return controls;
}
