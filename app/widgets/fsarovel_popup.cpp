/*
 * Builds the window's right-click menu together with the shortcuts of its items, and adapts both
 * to the mode on screen. A constant table describes the items; BuildPopupMenu turns each row into
 * an action in FPopupItems, in the same order, so one index means the same item in both. On a mode
 * switch ApplyPopupMode settles which items are listed and which key each holds, then rebinds the
 * keys and refills the menu. The click handlers hand their command to the mode whose panel is
 * shown, and do nothing when there is none.
 */
#include "app/widgets/fsarovel.h"

#include "app/widgets/modetable.h"
#include "app/widgets/shortcutkeys.h"
#include "base/widgets/guarded.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Rows are written by position, so the order of the fields is part of every row. A row that stops
// early takes the defaults: listed in every mode, entering none.
struct TPopupItemDef {
    QString name;
    QString caption;
    int key;                                  // stored shortcut value at design time
    void (TfrmSarovel::*handler)() = nullptr; // nullptr: a separator line, or a mode's item
    bool everyMode = true; // listed in every mode; the others where a mode lists them
    int mode = -1;         // a row of ModeTable(): enters that mode, listed in every other one
};

bool IsSeparator(const TPopupItemDef& def)
{
    // A mode's item has no handler either, so the handler alone would not tell the two apart.
    return !def.handler && def.mode < 0;
}

// The mode items stand together before the last group.
std::vector<TPopupItemDef> WithModeItems(std::vector<TPopupItemDef> defs)
{
    const std::vector<TModeRow>& modes = ModeTable();
    std::vector<TPopupItemDef> items;
    // The row number doubles as an index into FModes, so FModes must hold the modes in the order
    // of ModeTable().
    for (int row = 0; row < int(modes.size()); ++row)
        items.push_back(
            {modes[row].popupItem, modes[row].popupCaption, modes[row].key, nullptr, false, row});
    // Two from the end is the place before N1 and X2, so the mode items land between the
    // separators N12 and N1. Rows added at the end of the table move that place.
    defs.insert(defs.end() - 2, items.begin(), items.end());
    return defs;
}

// Menu order matters: a key fires the first item that carries it.
const std::vector<TPopupItemDef>& PopupItemDefs()
{
    using T = TfrmSarovel;
    // Built once, on the first call; the positions stay fixed from then on. The keys follow
    // shortcutkeys.h: 24642 for pmnBibleSync is 16384 + 8192 + 66, Ctrl+Shift+B.
    static const std::vector<TPopupItemDef> defs = WithModeItems({
        {u"SelectCopyPop"_s, u"전체선택(&A)"_s, 16449, &T::btnSelectAllClick},
        {u"CutPop"_s, u"복사하기(&C)"_s, 16451, &T::btnCopyClick},
        {u"V1"_s, u"붙여넣기(&V)"_s, 16470, &T::btnPasteClick},
        {u"pmnEraseAll"_s, u"모두 지우기(&W)"_s, 123, &T::btnDeleteAllClick, false},
        {u"PastePop"_s, {}, 0, nullptr},
        {u"pmnVersionSelect"_s, u"번역판 선택(&N)"_s, 16462, &T::pmnVersionSelectClick, false},
        {u"pmnBookPrior"_s, u"이전 책으로(&R)"_s, 118, &T::pmnBookPriorClick, false},
        {u"pmnBookNext"_s, u"다음 책으로(&O)"_s, 121, &T::pmnBookNextClick, false},
        {u"pmnChapPrior"_s, u"이전 장으로(&T)"_s, 119, &T::pmnChapPriorClick, false},
        {u"pmnChapNext"_s, u"다음 장으로(&I)"_s, 120, &T::pmnChapNextClick, false},
        {u"pmnClaPrior"_s, u"이전 절로(&Y)"_s, 119, &T::pmnClaPriorClick, false},
        {u"pmnClaNext"_s, u"다음 절로(&U)"_s, 120, &T::pmnClaNextClick, false},
        {u"N9"_s, {}, 0, nullptr},
        {u"pmnDirectInput"_s, u"성경절 직접 입력(&D)"_s, 32836, &T::pmnDirectInputClick},
        {u"pmnExecute"_s, u"찾기 실행(&S)"_s, 16397, &T::pmnExecuteClick},
        {u"N6"_s, {}, 0, nullptr},
        {u"pmnHisPrior"_s, u"이전 찾은 곳으로(&8)"_s, 16503, &T::pmnHisPriorClick, false},
        {u"pmnHisNext"_s, u"이후 찾은 곳으로(&9)"_s, 16504, &T::pmnHisNextClick, false},
        {u"pmnHisView"_s, u"히스토리 보기(&1)"_s, 16505, &T::pmnHisViewClick, false},
        {u"pmnBibleSync"_s, u"BibleSync 함께 보기(&L)"_s, 24642, &T::pmnBibleSyncClick, false},
        {u"N2"_s, {}, 0, nullptr},
        {u"pmnToViewB"_s, u"선택절 성경보기로 보기(&G)"_s, 16455, &T::btnPassToViewClick, false},
        {u"pmnToHWP"_s, {}, 16456, &T::btnToHWPClick}, // caption from the HWP version
        {u"menuToWord"_s, u"MS Word로 보내기(&M)"_s, 16461, &T::btnToMSWordClick},
        {u"N11"_s, {}, 0, nullptr},
        {u"E1"_s, u"환경설정(&E)"_s, 16453, &T::btnConfigClick},
        {u"S2"_s, u"파일로 저장(&S)"_s, 16467, &T::btnSaveClick},
        {u"N8"_s, u"인쇄(&P)"_s, 16464, &T::btnPrintClick},
        {u"pmnImport"_s, u"번역판 가져오기(&B)"_s, 16450, &T::pmnImportClick},
        {u"N12"_s, {}, 0, nullptr},
        {u"N1"_s, {}, 0, nullptr},
        {u"X2"_s, u"사로벨 종료(&Z)"_s, 32856, &T::btnExitClick},
    });
    return defs;
}

QKeySequence KeyOfEvent(const QKeyEvent& key)
{
    // Qt flags number-pad keys with KeypadModifier. Left in, it would make the key unequal to a
    // sequence stored without the flag.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key.key())));
}

} // namespace

// FModes must be filled before this runs, since the mode items and the panes both come from it. It
// is meant for one call: another would append every action to FPopupItems again.
void TfrmSarovel::BuildPopupMenu()
{
    pmPop = new QMenu(this);
    pmPop->setObjectName(u"pmPop"_s);
    for (const TPopupItemDef& def : PopupItemDefs()) {
        // Owned by the window, not the menu: QMenu::clear() deletes actions the menu owns, and
        // FillDisplayedMenu calls it on every refill.
        auto* action = new QAction(def.caption, this);
        action->setObjectName(def.name);
        if (IsSeparator(def)) {
            action->setSeparator(true);
        } else {
            // Window actions, never hidden, so that their keys work in every mode.
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
            if (def.handler)
                connect(action, &QAction::triggered, this, Guarded(this, def.handler));
            else
                connect(action, &QAction::triggered, this,
                        Guarded([this, mode = FModes[def.mode]] { SwitchMode(mode); }));
        }
        // Separators are stored too, which keeps the indexes in step with the table. Until
        // ApplyPopupMode first runs, every item counts as shown and has its table key.
        FPopupItems.push_back({action, def.key, true});
    }
    BindPopupShortcuts();
    FillDisplayedMenu();
    for (const TSarovelMode* mode : FModes)
        for (QWidget* pane : mode->PopupPanes())
            AttachPopupMenu(pane);
}

void TfrmSarovel::AttachPopupMenu(QWidget* pane)
{
    // With this policy the pane emits a signal instead of opening a menu of its own, so a text box
    // shows pmPop rather than its standard edit menu.
    pane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pane, &QWidget::customContextMenuRequested, this, [this, pane](const QPoint& pos) {
        // A scroll area reports the position in its viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(pane);
        const QWidget* origin = area ? area->viewport() : pane;
        pmPop->popup(origin->mapToGlobal(pos));
    });
}

// Finds an item by its name in the table, whether or not the current mode lists it; an unknown
// name gives nullptr.
QAction* TfrmSarovel::PopupItem(const QString& name) const
{
    for (const TPopupItem& item : FPopupItems)
        if (item.action->objectName() == name)
            return item.action;
    return nullptr;
}

void TfrmSarovel::ApplyPopupMode(const TSarovelMode& mode)
{
    const std::vector<TPopupItemDef>& defs = PopupItemDefs();
    const std::vector<TModePopupItem> listed = mode.PopupItems();
    for (std::size_t i = 0; i < FPopupItems.size(); ++i) {
        if (IsSeparator(defs[i]))
            continue;
        if (defs[i].mode >= 0) {
            // A mode's item is listed everywhere but in its own mode. Its key stays bound there,
            // and SwitchMode then returns without leaving the mode.
            FPopupItems[i].shown = FModes[defs[i].mode] != &mode;
            continue;
        }
        const auto own =
            std::find_if(listed.begin(), listed.end(),
                         [&](const TModePopupItem& item) { return item.name == defs[i].name; });
        FPopupItems[i].shown = defs[i].everyMode || own != listed.end();
        // A mode can list an everyMode item just to give it another key. Key 0 means no change:
        // the item keeps the key it holds, even one set by a mode entered earlier.
        if (own != listed.end() && own->key != 0)
            FPopupItems[i].key = own->key;
    }
    BindPopupShortcuts();
    FillDisplayedMenu();
}

// Qt fires no shortcut that two actions share, so each key goes to its first item only.
void TfrmSarovel::BindPopupShortcuts()
{
    QList<int> claimed;
    for (TPopupItem& item : FPopupItems) {
        if (item.action->isSeparator())
            continue;
        // Items the mode does not list claim keys as well. With the table's values pmnChapPrior
        // and pmnClaPrior both carry 119; the chapter item stands first and gets it, the verse
        // item gets none.
        const bool first = item.key != 0 && !claimed.contains(item.key);
        // The empty list matters too: it takes away a key the item held in the previous mode.
        item.action->setShortcuts(first ? ShortcutKeys(item.key) : QList<QKeySequence>());
        if (first)
            claimed.append(item.key);
    }
}

// The menu as displayed lists only the items shown in the mode; empty groups lose their
// separator lines because the menu collapses them.
void TfrmSarovel::FillDisplayedMenu()
{
    pmPop->clear();
    for (const TPopupItem& item : FPopupItems)
        if (item.shown)
            pmPop->addAction(item.action);
}

// Compares with the sequences actually bound, not the stored values, so an item that lost its key
// to an earlier one does not count.
bool TfrmSarovel::IsWindowShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed = KeyOfEvent(key);
    for (const TPopupItem& item : FPopupItems)
        if (item.action->shortcuts().contains(pressed))
            return true;
    return false;
}

// The popup items' keys come before the focused control's own use of them: Ctrl+C in a
// word box runs the window's copy command.
bool TfrmSarovel::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and a widget that
    // accepts it receives the key as ordinary typing. Returning true ends the event before the
    // widget can accept it, so the shortcut fires.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Dialogs are windows of their own, so window() differs there and their controls keep
        // their keys.
        if (widget && widget != this && widget->window() == this &&
            IsWindowShortcut(static_cast<const QKeyEvent&>(*event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Goes through the mode's own button, so a menu item or key has the same effect as a click on it.
// click() does nothing on a disabled button, which therefore disables the command here too. A mode
// that returns no button for the command ignores it.
void TfrmSarovel::PressModeButton(TModeCommand command)
{
    if (const TSarovelMode* mode = ShownMode())
        if (QAbstractButton* button = mode->CommandButton(command))
            button->click();
}

// Calls the mode directly instead of clicking a button, as do the next two handlers.
void TfrmSarovel::pmnBibleSyncClick()
{
    if (TSarovelMode* mode = ShownMode())
        mode->ShowBibleSync();
}

void TfrmSarovel::pmnVersionSelectClick()
{
    if (TSarovelMode* mode = ShownMode())
        mode->ChooseVersion();
}

void TfrmSarovel::pmnDirectInputClick()
{
    if (TSarovelMode* mode = ShownMode())
        mode->FocusDirectInput();
}

void TfrmSarovel::pmnExecuteClick()
{
    PressModeButton(TModeCommand::Execute);
}

void TfrmSarovel::pmnBookPriorClick()
{
    PressModeButton(TModeCommand::BookPrior);
}

void TfrmSarovel::pmnBookNextClick()
{
    PressModeButton(TModeCommand::BookNext);
}

void TfrmSarovel::pmnChapPriorClick()
{
    PressModeButton(TModeCommand::ChapPrior);
}

void TfrmSarovel::pmnChapNextClick()
{
    PressModeButton(TModeCommand::ChapNext);
}

// The Cla items drive the mode's verse buttons. They share their table keys with the chapter
// items, so a key reaches them only after a mode has set a different one for either item.
void TfrmSarovel::pmnClaPriorClick()
{
    PressModeButton(TModeCommand::VersePrior);
}

void TfrmSarovel::pmnClaNextClick()
{
    PressModeButton(TModeCommand::VerseNext);
}

// 16503 is 16384 + 119, Ctrl with the chapter item's key; as a different stored value it does not
// clash when keys are claimed.
void TfrmSarovel::pmnHisPriorClick()
{
    PressModeButton(TModeCommand::HistoryPrior);
}

void TfrmSarovel::pmnHisNextClick()
{
    PressModeButton(TModeCommand::HistoryNext);
}

void TfrmSarovel::pmnHisViewClick()
{
    PressModeButton(TModeCommand::HistoryView);
}
