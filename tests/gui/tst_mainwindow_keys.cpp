// The popup menu pmPop and its shortcuts: the stored key values, the items each mode lists,
// and what a key does in each mode, also when its item is hidden there.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "app/widgets/shortcutkeys.h"
#include "support/widgets/controls.h"
#include "support/widgets/windowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Every button a popup command of several modes may press, by object name.
std::vector<QAbstractButton*> ModeCommandButtons(const TfrmSarovel& w)
{
    // The list mixes the buttons of the word search, the lookup and the view, so a key that
    // presses a button belonging to another mode shows up as a wrong name instead of going
    // unnoticed.
    return {Control<QToolButton>(&w, "btnOkWordS"),     Control<QToolButton>(&w, "btnBookPrior"),
            Control<QToolButton>(&w, "btnBookNext"),    Control<QToolButton>(&w, "btnChapPrior"),
            Control<QToolButton>(&w, "btnChapNext"),    Control<QToolButton>(&w, "btnJeolPrior"),
            Control<QToolButton>(&w, "btnJeolNext"),    Control<QToolButton>(&w, "btnToLeft"),
            Control<QToolButton>(&w, "btnToRight"),     Control<QToolButton>(&w, "btnHistory"),
            Control<QToolButton>(&w, "btnOkClause"),    Control<QToolButton>(&w, "btnPreBook"),
            Control<QToolButton>(&w, "btnNextBook"),    Control<QToolButton>(&w, "btnPreChapter"),
            Control<QToolButton>(&w, "btnNextChapter"), Control<QToolButton>(&w, "btnHLeft"),
            Control<QToolButton>(&w, "btnHRight"),      Control<QToolButton>(&w, "btnViewBHistory"),
            Control<QToolButton>(&w, "btnOkViewB")};
}

// Records which of the buttons were pressed.
class TButtonRecorder final
{
public:
    // Clicks count from construction on, so the recorder is made after the mode has been entered.
    // QSignalSpy can be neither copied nor moved, hence the unique_ptr that lets the vector grow.
    explicit TButtonRecorder(const std::vector<QAbstractButton*>& buttons)
    {
        for (QAbstractButton* button : buttons)
            FSpies.emplace_back(button,
                                std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    }

    // A button pressed twice is named twice, so a double press fails a comparison with a one-name
    // list. The names come in the order of the list given to the constructor, not in the order of
    // the presses.
    QStringList Pressed() const
    {
        QStringList names;
        for (const auto& [button, spy] : FSpies)
            for (qsizetype i = 0; i < spy->count(); ++i)
                names.append(button->objectName());
        return names;
    }

private:
    // The buttons belong to the window and are read again in Pressed(), so the window must still
    // exist then. The tests declare the recorder after the fixture, which destroys it first.
    std::vector<std::pair<QAbstractButton*, std::unique_ptr<QSignalSpy>>> FSpies;
};

// Goes through the same keys a user presses, so a broken mode key breaks the tests built on it.
// Nothing is checked here: a caller that depends on the mode compares CurrentMode() itself.
// TMode::None leaves the window in the mode it started in.
void EnterMode(TfrmSarovel* w, TMode mode)
{
    switch (mode) {
    case TMode::WordS:
        return QTest::keyClick(w, Qt::Key_F2);
    case TMode::ClaS:
        return QTest::keyClick(w, Qt::Key_F3);
    case TMode::ViewB:
        return QTest::keyClick(w, Qt::Key_F5);
    case TMode::None:
        return;
    }
}

// Reads the menu's own action list in menu order. An item hidden in the current mode is expected
// to be missing from that list, not just invisible, which hiddenItemKey_stillFires checks as well.
QStringList DisplayedItems(const QMenu* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            names.append(action->objectName());
    return names;
}

} // namespace

// addColumn<TMode> and QFETCH carry the mode in a QVariant, which needs the type declared. The
// macro has to stand at global scope, so it follows the closed unnamed namespace.
Q_DECLARE_METATYPE(TMode)

class tst_mainwindow_keys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void decodeShortcut_data();
    void decodeShortcut();
    void enterCountsOnTheNumberPadToo();
    void displayedMenu_listsTheItemsOfTheMode_data();
    void displayedMenu_listsTheItemsOfTheMode();
    void keys_pressTheCommandOfTheMode_data();
    void keys_pressTheCommandOfTheMode();
    void hiddenItemKey_stillFires_data();
    void hiddenItemKey_stillFires();
    void keysWithFocusInAControl_reachTheWindowCommand_data();
    void keysWithFocusInAControl_reachTheWindowCommand();
    void focusCommands_actByMode_data();
    void focusCommands_actByMode();
    void menuItems_switchModes();
    void panes_openThePopupMenu();
};

// A stored value is a key code plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt. 16449 is
// 16384 + 65, and 65 is the code of A; 32836 is 32768 + 68, which is Alt with D.
void tst_mainwindow_keys::decodeShortcut_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("16449 Ctrl+A") << 16449 << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("123 F12") << 123 << QKeySequence(Qt::Key_F12);
    QTest::newRow("113 F2") << 113 << QKeySequence(Qt::Key_F2);
    QTest::newRow("32836 Alt+D") << 32836 << QKeySequence(Qt::ALT | Qt::Key_D);
    QTest::newRow("32856 Alt+X") << 32856 << QKeySequence(Qt::ALT | Qt::Key_X);
    // 16397 is 16384 + 13. DecodeShortcut gives the main Return key for 13; the number pad's Enter
    // is added by ShortcutKeys, tested below.
    QTest::newRow("16397 Ctrl+Enter") << 16397 << QKeySequence(Qt::CTRL | Qt::Key_Return);
    // 16503 is 16384 + 119. Function keys count up from F2 at 113, so 119 is F8, and 16505 leaves
    // 121 for F10.
    QTest::newRow("16503 Ctrl+F8") << 16503 << QKeySequence(Qt::CTRL | Qt::Key_F8);
    QTest::newRow("16505 Ctrl+F10") << 16505 << QKeySequence(Qt::CTRL | Qt::Key_F10);
    QTest::newRow("Ctrl+Alt+Shift+1") << (16384 + 32768 + 8192 + 0x31)
                                      << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_1);
    QTest::newRow("0 is no shortcut") << 0 << QKeySequence();
    // With the modifier taken away the key code is 0, so the result must be an empty sequence and
    // not a bare Ctrl.
    QTest::newRow("Ctrl alone is no shortcut") << 16384 << QKeySequence();
    // A key code the decoder does not know empties the whole result; the Ctrl part must not
    // survive alone.
    QTest::newRow("unknown virtual key") << (16384 + 0xE5) << QKeySequence();
}

void tst_mainwindow_keys::decodeShortcut()
{
    QFETCH(int, stored);
    QFETCH(QKeySequence, keys);
    QCOMPARE(DecodeShortcut(stored), keys);
}

void tst_mainwindow_keys::enterCountsOnTheNumberPadToo()
{
    // The order of the two sequences matters: QAction::shortcut() returns the first of an action's
    // shortcuts, and Qt writes Key_Enter as "Enter" but Key_Return as "Return". With the list
    // reversed the menu text checked below would read Ctrl+Return.
    QCOMPARE(ShortcutKeys(16397), QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Enter),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Return)}));
    QCOMPARE(ShortcutKeys(123), QList<QKeySequence>({QKeySequence(Qt::Key_F12)}));
    // No shortcut means an empty list, not a list holding one empty sequence.
    QVERIFY(ShortcutKeys(0).isEmpty());

    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The menu names the key as the buttons' hints do.
    QCOMPARE(w->findChild<QAction*>(u"pmnExecute"_s)->shortcut().toString(QKeySequence::NativeText),
             u"Ctrl+Enter"_s);
    TButtonRecorder recorder({Control<QToolButton>(w, "btnOkWordS")});
    // Qt reports the number pad's Enter as Key_Enter with the keypad modifier, so both are sent.
    // No mode key comes first: the window has to start in the word search for btnOkWordS to
    // answer.
    QTest::keyClick(w, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(recorder.Pressed(), QStringList({u"btnOkWordS"_s}));
}

void tst_mainwindow_keys::displayedMenu_listsTheItemsOfTheMode_data()
{
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<QStringList>("items");
    // The groups below are runs of neighbouring items that several modes share. The rows join them
    // in menu order, and since the whole lists are compared, a moved item fails just like a
    // missing one.
    const QStringList editing = {u"SelectCopyPop"_s, u"CutPop"_s, u"V1"_s};
    const QStringList steps = {u"pmnBookPrior"_s, u"pmnBookNext"_s, u"pmnChapPrior"_s,
                               u"pmnChapNext"_s};
    const QStringList input = {u"pmnDirectInput"_s, u"pmnExecute"_s};
    const QStringList history = {u"pmnHisPrior"_s, u"pmnHisNext"_s, u"pmnHisView"_s};
    const QStringList sending = {u"pmnToHWP"_s, u"menuToWord"_s, u"E1"_s,
                                 u"S2"_s,       u"N8"_s,         u"pmnImport"_s};
    // Each mode leaves out the item that switches to itself: pmnWordS is missing here, pmnClaS in
    // the lookup and pmnViewB in the view. The word search also has no step or history items.
    QTest::newRow("word search") << TMode::WordS
                                 << editing + QStringList{u"pmnEraseAll"_s, u"pmnVersionSelect"_s} +
                                        input + QStringList{u"pmnToViewB"_s} + sending +
                                        QStringList{u"pmnClaS"_s, u"pmnViewB"_s, u"X2"_s};
    QTest::newRow("lookup") << TMode::ClaS
                            << editing + QStringList{u"pmnEraseAll"_s} + steps +
                                   QStringList{u"pmnClaPrior"_s, u"pmnClaNext"_s} + input +
                                   history + QStringList{u"pmnToViewB"_s} + sending +
                                   QStringList{u"pmnWordS"_s, u"pmnViewB"_s, u"X2"_s};
    // Compared with the lookup, the view drops pmnEraseAll and the pmnClaPrior and pmnClaNext
    // pair, gains pmnVersionSelect, and has pmnBibleSync in the place of pmnToViewB.
    QTest::newRow("view") << TMode::ViewB
                          << editing + QStringList{u"pmnVersionSelect"_s} + steps + input +
                                 history + QStringList{u"pmnBibleSync"_s} + sending +
                                 QStringList{u"pmnWordS"_s, u"pmnClaS"_s, u"X2"_s};
}

void tst_mainwindow_keys::displayedMenu_listsTheItemsOfTheMode()
{
    QFETCH(TMode, mode);
    QFETCH(QStringList, items);
    TWindowFixture fixture;
    // This is the setting in which menuItems_switchModes finds the last mode after the window
    // closes. It is stored before Start, and EnterMode then picks the mode of the row.
    fixture.Write(u"윈도우"_s, u"최종"_s, u"없음"_s);
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    EnterMode(w, mode);
    QCOMPARE(DisplayedItems(Control<QMenu>(w, "pmPop")), items);
    // Every displayed item shows the key it answers to in this mode.
    for (const QAction* action : Control<QMenu>(w, "pmPop")->actions())
        if (!action->isSeparator())
            QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->objectName()));
    QCOMPARE(w->PopupItem(u"E1"_s)->text(), u"환경설정(&E)"_s);
    QCOMPARE(w->PopupItem(u"X2"_s)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
}

void tst_mainwindow_keys::keys_pressTheCommandOfTheMode_data()
{
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<bool>("lookupUsedBefore");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("pressed"); // empty: nothing

    const auto row = [](const char* name, TMode mode, QKeySequence key, const QString& pressed,
                        bool lookupUsedBefore = false) {
        QTest::newRow(name) << mode << lookupUsedBefore << key << pressed;
    };
    // Makes twelve rows, two for each of the six keys. The second of each pair visits the lookup
    // first, where all six keys have a command, so a key that keeps its lookup meaning after the
    // switch is caught.
    for (Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11}) {
        const QByteArray name = QKeySequence(key).toString().toLatin1();
        QTest::newRow(QByteArray("word search " + name + " does nothing").constData())
            << TMode::WordS << false << QKeySequence(key) << QString();
        QTest::newRow(
            QByteArray("word search after the lookup " + name + " does nothing").constData())
            << TMode::WordS << true << QKeySequence(key) << QString();
    }
    row("word search Ctrl+F8 does nothing", TMode::WordS, Qt::CTRL | Qt::Key_F8, {});
    row("word search Ctrl+Enter runs the search", TMode::WordS, Qt::CTRL | Qt::Key_Return,
        u"btnOkWordS"_s);

    // The six keys work in pairs from the outside in: F6 and F11 step by book, F7 and F10 by
    // chapter, F8 and F9 by verse.
    row("lookup F6 previous book", TMode::ClaS, Qt::Key_F6, u"btnBookPrior"_s);
    row("lookup F11 next book", TMode::ClaS, Qt::Key_F11, u"btnBookNext"_s);
    row("lookup F7 previous chapter", TMode::ClaS, Qt::Key_F7, u"btnChapPrior"_s);
    row("lookup F10 next chapter", TMode::ClaS, Qt::Key_F10, u"btnChapNext"_s);
    row("lookup F8 previous verse", TMode::ClaS, Qt::Key_F8, u"btnJeolPrior"_s);
    row("lookup F9 next verse", TMode::ClaS, Qt::Key_F9, u"btnJeolNext"_s);
    row("lookup Ctrl+F8 history back", TMode::ClaS, Qt::CTRL | Qt::Key_F8, u"btnToLeft"_s);
    row("lookup Ctrl+F9 history forward", TMode::ClaS, Qt::CTRL | Qt::Key_F9, u"btnToRight"_s);
    row("lookup Ctrl+F10 history list", TMode::ClaS, Qt::CTRL | Qt::Key_F10, u"btnHistory"_s);
    row("lookup Ctrl+Enter runs the lookup", TMode::ClaS, Qt::CTRL | Qt::Key_Return,
        u"btnOkClause"_s);

    // The view has no verse step, so the pairs move inward by one: F7 and F10 step by book, F8 and
    // F9 by chapter, and F6 and F11 are free. These rows visit the lookup first, because a
    // leftover meaning of F7 would press btnChapPrior instead of btnPreBook.
    row("view F7 previous book", TMode::ViewB, Qt::Key_F7, u"btnPreBook"_s, true);
    row("view F10 next book", TMode::ViewB, Qt::Key_F10, u"btnNextBook"_s, true);
    row("view F8 previous chapter, not verse", TMode::ViewB, Qt::Key_F8, u"btnPreChapter"_s, true);
    row("view F9 next chapter, not verse", TMode::ViewB, Qt::Key_F9, u"btnNextChapter"_s, true);
    row("view F6 does nothing", TMode::ViewB, Qt::Key_F6, {}, true);
    row("view F11 does nothing", TMode::ViewB, Qt::Key_F11, {}, true);
    row("view Ctrl+F8 history back", TMode::ViewB, Qt::CTRL | Qt::Key_F8, u"btnHLeft"_s);
    row("view Ctrl+F9 history forward", TMode::ViewB, Qt::CTRL | Qt::Key_F9, u"btnHRight"_s);
    row("view Ctrl+F10 history list", TMode::ViewB, Qt::CTRL | Qt::Key_F10, u"btnViewBHistory"_s);
    row("view Ctrl+Enter goes to the reference", TMode::ViewB, Qt::CTRL | Qt::Key_Return,
        u"btnOkViewB"_s);
}

void tst_mainwindow_keys::keys_pressTheCommandOfTheMode()
{
    QFETCH(TMode, mode);
    QFETCH(bool, lookupUsedBefore);
    QFETCH(QKeySequence, key);
    QFETCH(QString, pressed);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    if (lookupUsedBefore)
        EnterMode(w, TMode::ClaS);
    EnterMode(w, mode);
    QCOMPARE(w->CurrentMode(), mode);

    // Made after the mode changes, so whatever those press is not counted.
    TButtonRecorder recorder(ModeCommandButtons(*w));
    QTest::keySequence(w, key);
    // The whole list is compared: a row with a name needs exactly one press of that button and
    // none of the other eighteen, and a row without one needs no press at all.
    QCOMPARE(recorder.Pressed(), pressed.isEmpty() ? QStringList() : QStringList{pressed});
    QCOMPARE(w->CurrentMode(), mode);
}

void tst_mainwindow_keys::hiddenItemKey_stillFires_data()
{
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("F12 in the view clears")
        << TMode::ViewB << QKeySequence(Qt::Key_F12) << u"pmnEraseAll"_s;
    QTest::newRow("Ctrl+G in the view")
        << TMode::ViewB << QKeySequence(Qt::CTRL | Qt::Key_G) << u"pmnToViewB"_s;
    // The key still triggers the action here, although focusCommands_actByMode expects it to leave
    // the focus alone in the lookup. The mode is therefore judged in the command, not by switching
    // the shortcut off.
    QTest::newRow("Ctrl+N in the lookup")
        << TMode::ClaS << QKeySequence(Qt::CTRL | Qt::Key_N) << u"pmnVersionSelect"_s;
    QTest::newRow("F2 in the word search")
        << TMode::WordS << QKeySequence(Qt::Key_F2) << u"pmnWordS"_s;
}

void tst_mainwindow_keys::hiddenItemKey_stillFires()
{
    QFETCH(TMode, mode);
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    EnterMode(w, mode);
    QAction* action = w->PopupItem(item);
    QVERIFY(action);
    // Makes sure the row really tests a hidden item; if the item were listed in this mode, the
    // trigger count below would prove nothing new.
    QVERIFY(!Control<QMenu>(w, "pmPop")->actions().contains(action));
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keySequence(w, key);
    // One key press must trigger once. Two actions sharing the key would make it ambiguous, and Qt
    // then triggers neither, giving 0.
    QCOMPARE(triggered.count(), 1);
}

void tst_mainwindow_keys::keysWithFocusInAControl_reachTheWindowCommand_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("Ctrl+A") << QKeySequence(Qt::CTRL | Qt::Key_A) << u"SelectCopyPop"_s;
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << u"CutPop"_s;
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V) << u"V1"_s;
}

// The editing commands decide what the focused control does with these keys.
void tst_mainwindow_keys::keysWithFocusInAControl_reachTheWindowCommand()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // Qt's text fields handle select all, copy and paste themselves, so without special care the
    // key would end in the control and the window's action would not fire.
    for (QWidget* control : {static_cast<QWidget*>(Control<QLineEdit>(w, "edWordSWord2")),
                             static_cast<QWidget*>(Control<QTextEdit>(w, "WordSRE1")),
                             static_cast<QWidget*>(Control<QComboBox>(w, "FindKindCombo"))}) {
        control->setFocus();
        QVERIFY(control->hasFocus());
        // A new spy for each control starts the count at 0 again.
        QSignalSpy triggered(w->PopupItem(item), &QAction::triggered);
        // Sent to the widget that really holds the focus, as a key from the keyboard would be.
        QTest::keySequence(QApplication::focusWidget(), key);
        QVERIFY2(triggered.count() == 1, qPrintable(control->objectName()));
    }
}

void tst_mainwindow_keys::focusCommands_actByMode_data()
{
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focused"); // empty: the focus stays where it was
    QTest::newRow("Alt+D word search")
        << TMode::WordS << QKeySequence(Qt::ALT | Qt::Key_D) << u"edWordSWord1"_s;
    QTest::newRow("Alt+D lookup") << TMode::ClaS << QKeySequence(Qt::ALT | Qt::Key_D)
                                  << u"edClaSWord"_s;
    QTest::newRow("Alt+D view") << TMode::ViewB << QKeySequence(Qt::ALT | Qt::Key_D)
                                << u"edClause"_s;
    QTest::newRow("Ctrl+N view opens the translations")
        << TMode::ViewB << QKeySequence(Qt::CTRL | Qt::Key_N) << u"ViewEKKind"_s;
    QTest::newRow("Ctrl+N word search does nothing")
        << TMode::WordS << QKeySequence(Qt::CTRL | Qt::Key_N) << QString();
    QTest::newRow("Ctrl+N lookup does nothing")
        << TMode::ClaS << QKeySequence(Qt::CTRL | Qt::Key_N) << QString();
}

void tst_mainwindow_keys::focusCommands_actByMode()
{
    QFETCH(TMode, mode);
    QFETCH(QKeySequence, key);
    QFETCH(QString, focused);
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    EnterMode(w, mode);
    // The start is the output pane of the mode, a widget that none of the commands aims at, so a
    // focus that moved can be told from one that stayed. The casts give the branches one common
    // type.
    QWidget* pane = mode == TMode::WordS  ? static_cast<QWidget*>(Control<QTextEdit>(w, "WordSRE1"))
                    : mode == TMode::ClaS ? static_cast<QWidget*>(Control<QTextEdit>(w, "ClaSRE1"))
                                          : static_cast<QWidget*>(Control<QTextEdit>(w, "RE1"));
    pane->setFocus();
    QVERIFY(pane->hasFocus());

    QTest::keySequence(pane, key);
    QComboBox* translations = Control<QComboBox>(w, "ViewEKKind");
    // Ctrl+N in the view must open the list as well as move the focus. The list is closed again
    // before the focus is read, so no popup stays open.
    if (focused == translations->objectName()) {
        QVERIFY(translations->view()->isVisible()); // dropped down
        translations->hidePopup();
    }
    const QString expected = focused.isEmpty() ? pane->objectName() : focused;
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

void tst_mainwindow_keys::menuItems_switchModes()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    // The steps go view, lookup, word search, so each trigger uses an item displayed in the mode
    // before it. Ending in the word search also fixes the name expected in the settings after
    // Alt+X closes the window.
    w->PopupItem(u"pmnViewB"_s)->trigger();
    QCOMPARE(w->CurrentMode(), TMode::ViewB);
    w->PopupItem(u"pmnClaS"_s)->trigger();
    QCOMPARE(w->CurrentMode(), TMode::ClaS);
    w->PopupItem(u"pmnWordS"_s)->trigger();
    QCOMPARE(w->CurrentMode(), TMode::WordS);
    QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
    QVERIFY(!w->isVisible());
    QCOMPARE(fixture.Read(u"윈도우"_s, u"최종"_s), u"성구찾기"_s);
}

void tst_mainwindow_keys::panes_openThePopupMenu()
{
    TWindowFixture fixture;
    TfrmSarovel* w = fixture.Start();
    QVERIFY(w);
    QWidget* panes[] = {Control<QTextEdit>(w, "WordSRE1"), Control<QTextEdit>(w, "ClaSRE1"),
                        Control<QTextEdit>(w, "RE1"), Control<QTextEdit>(w, "RE8")};
    for (QWidget* pane : panes) {
        // Qt emits customContextMenuRequested only under this policy. The signal is emitted by
        // hand below, so the policy needs its own check.
        QCOMPARE(pane->contextMenuPolicy(), Qt::CustomContextMenu);
        emit pane->customContextMenuRequested(QPoint(5, 5));
        // Waits through the event loop until the menu is up. Hiding it afterwards keeps the next
        // pane from passing on a menu that is still open.
        QTRY_VERIFY2(Control<QMenu>(w, "pmPop")->isVisible(), qPrintable(pane->objectName()));
        Control<QMenu>(w, "pmPop")->hide();
    }
}

// Supplies the main function and the application object that initTestCase reaches through qApp.
// The moc file is included because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(tst_mainwindow_keys)
#include "tst_mainwindow_keys.moc"
