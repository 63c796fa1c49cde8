/*
 * Checks the panels, tool strips and pickers that the builder functions make: object names,
 * captions, hints, list items, default states and positions. initTestCase builds them once into
 * FHost and keeps the returned structs in members, so the data functions, which run later, can put
 * control pointers into their rows. Several checks reach a control both through its struct field
 * and through Find by name, which ties the two together. The window is never shown, so visibility
 * is read with isHidden, which tells an explicit hide from a parent that is not visible. The tests
 * share the widgets, so a change made in one is seen by those after it.
 */
#include "base/widgets/controlbuilder.h"
#include "base/widgets/outputswitches.h"
#include "lookup/widgets/claspanel.h"
#include "store/catalogue.h"
#include "view/widgets/viewbpanel.h"
#include "wordsearch/widgets/wordspanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Every panel is built once into one window, as the main window composes them.
class tst_panels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before any data function or test. The builders must run here, since
    // controlCaptionAndHint_data reads the struct fields while it makes its rows and would
    // otherwise store unset pointers.
    void initTestCase();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // for each row; a failed row does not stop the rows after it.
    void controlCaptionAndHint_data();
    void controlCaptionAndHint();
    void objectNamesAreUnique();
    void labelsFocusTheirControl();

    void comboItems_data();
    void comboItems();
    void viewVersionListHoldsViewNamesInSlotOrder();

    void paneKinds();
    void historyLists_data();
    void historyLists();
    void defaultStates();
    void controlStripsFitTheWindowWidth_data();
    void controlStripsFitTheWindowWidth();

    void bookPickerCaptionsAndRows();
    void chapterPickerHasTenButtonsToARow();
    void landmarkButtonsAreBold_data();
    void landmarkButtonsAreBold();

private:
    // Searches all descendants of FHost, not only its direct children, so controls inside nested
    // panels are found too. A missing name, or one that belongs to a widget of another class,
    // gives null.
    template <typename T> T* Find(const QString& name) const { return FHost.findChild<T*>(name); }

    // The root of every widget built here. Its destructor deletes the child widgets, so the
    // pointers in the structs below need no delete and are valid only as long as this member.
    QWidget FHost;
    QWidget* FToolBar = nullptr;
    TWordSControls FWordS;
    TToolWordSControls FToolWordS;
    TClaSControls FClaS;
    TViewBControls FViewB;
    TToolViewBControls FToolViewB;
    TViewPickers FPickers;
};

// Controls of a strip wider than the client area overlap each other.
void tst_panels::controlStripsFitTheWindowWidth_data()
{
    QTest::addColumn<QString>("strip");
    QTest::newRow("word search") << u"pnlFindWord"_s;
    QTest::newRow("lookup") << u"pnClause"_s;
    QTest::newRow("view") << u"pnlViewBTool"_s;
}

// The minimum size hint comes from the contents of the strip, so it can be read without showing
// the window. It depends on the font and style in use, so a failure prints the measured width.
void tst_panels::controlStripsFitTheWindowWidth()
{
    QFETCH(QString, strip);
    // The same 973 pixels that initTestCase gives FToolBar; keep the two equal.
    constexpr int ClientWidth = 973;
    QWidget* panel = Find<QWidget>(strip);
    QVERIFY(panel);
    QVERIFY2(panel->minimumSizeHint().width() <= ClientWidth,
             qPrintable(QString::number(panel->minimumSizeHint().width())));
}

void tst_panels::initTestCase()
{
    // The tool bar must exist before BuildTBWordS and BuildTBViewB, which take it as their parent;
    // the other builders get FHost itself.
    FToolBar = new QWidget(&FHost);
    FToolBar->setObjectName(u"pnlToolBox"_s);
    FToolBar->setGeometry(0, 0, 973, 34);
    FWordS = BuildWordSPanel(&FHost);
    FToolWordS = BuildTBWordS(FToolBar);
    FClaS = BuildClaSPanel(&FHost);
    FViewB = BuildViewBPanel(&FHost);
    FToolViewB = BuildTBViewB(FToolBar);
    FPickers = BuildViewPickers(&FHost);
}

// Reads the text through the control's own class, since QWidget has no text of its own. Check
// boxes, push buttons and tool buttons all pass through QAbstractButton, and the ampersand of the
// shortcut is kept, so 판(&0) is compared in full. Any other class gives an empty string.
static QString CaptionOf(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // For a combo box the caption is its current choice, so an empty caption in a row means that
    // nothing is chosen or typed yet.
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

void tst_panels::controlCaptionAndHint_data()
{
    QTest::addColumn<QWidget*>("control"); // from the struct the window uses
    QTest::addColumn<QString>("name");
    // An empty text is a real expectation, not a wildcard: btnOkWordS must have no caption at all,
    // and Label2 no hint.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    // Keeps the arguments in the order of the columns above. Caption and hint have the same type,
    // so swapping them would still compile and show up only as failed comparisons.
    const auto row = [](const char* what, QWidget* control, const QString& name,
                        const QString& caption, const QString& hint) {
        QTest::newRow(what) << control << name << caption << hint;
    };
    // Word search
    row("word-search label", FWordS.Label2, u"Label2"_s, u"낱말 :"_s, {});
    // Keys named in a hint are compared as text only; these rows do not show that the key works.
    row("word 1 names Alt+D", FWordS.edWordSWord1, u"edWordSWord1"_s, {},
        u"찾을 낱말1 입력 (Alt+D)"_s);
    row("word 3", FWordS.edWordSWord3, u"edWordSWord3"_s, {}, u"찾을 낱말3"_s);
    row("search runs", FWordS.btnOkWordS, u"btnOkWordS"_s, {}, u"찾기 실행 (Ctrl+Enter)"_s);
    row("combination starts AND", FWordS.FindKindCombo, u"FindKindCombo"_s, u"AND"_s,
        u"검색방법"_s);
    row("whole Bible &A", FWordS.btnAllScope, u"btnAllScope"_s, u"&A"_s, u"찾을 범위: 성경 전체"_s);
    row("New Testament &N", FWordS.btnNTScope, u"btnNTScope"_s, u"&N"_s, u"찾을 범위: 신약만"_s);
    row("range start", FWordS.cbScope1, u"cbScope1"_s, {}, u"[범위] ∼부터"_s);
    row("range dash", FWordS.Label1, u"Label1"_s, u"-"_s, {});
    row("range end", FWordS.cbScope2, u"cbScope2"_s, {}, u"[범위] ∼까지"_s);
    row("word-search size 11", FWordS.cbWordSFSize, u"cbWordSFSize"_s, u"11"_s, u"글꼴 크기"_s);
    row("word-search indent", FWordS.edWordSIndent, u"edWordSIndent"_s, {}, u"들여쓰기"_s);
    row("word-search text colour", FWordS.btnWordSFColor, u"btnWordSFColor"_s, u"◈"_s,
        u"글자색 설정"_s);
    row("word-search background", FWordS.btnWordSBColor, u"btnWordSBColor"_s, u"◆"_s,
        u"배경색 설정"_s);
    // Output switches shared by the word search and the lookup
    row("translation label &0", FToolWordS.cbWordSVName, u"cbWordSVName"_s, u"판(&0)"_s,
        u"장절 뒤에 번역판명 포함"_s);
    row("empty line &1", FToolWordS.cbWordSEmptyLine, u"cbWordSEmptyLine"_s, u"줄(&1)"_s,
        u"절 사이에 빈줄 추가함"_s);
    row("clear first &2", FToolWordS.cbWordSAfterDel, u"cbWordSAfterDel"_s, u"지움(&2)"_s,
        u"출력창을 지우고 찾음"_s);
    row("HWP before the version is known", FToolWordS.cbWordToHan, u"cbWordToHan"_s,
        u"한글 2010으로(&W)"_s, u"한글 2010으로 직접 보냄"_s);
    row("MS Word", FToolWordS.cbWordToMSWord, u"cbWordToMSWord"_s, u"&MS Word로"_s,
        u"MS Word로 직접 보냄"_s);
    // Lookup
    row("lookup label", FClaS.Label4, u"Label4"_s, u"입력 :"_s, {});
    // The lookup and the view give some function keys different jobs. F8 is the previous verse
    // here but the previous chapter in the view, and the previous book is F6 here but F7 there, so
    // hints cannot be copied from one panel to the other.
    row("lookup previous book F6", FClaS.btnBookPrior, u"btnBookPrior"_s, {},
        u"이전 책으로 (F6)"_s);
    row("lookup previous verse F8", FClaS.btnJeolPrior, u"btnJeolPrior"_s, {}, u"이전 절로 (F8)"_s);
    row("lookup entry", FClaS.edClaSWord, u"edClaSWord"_s, {}, u"성경절 직접 입력 (Alt+D)"_s);
    row("lookup next chapter F10", FClaS.btnChapNext, u"btnChapNext"_s, {}, u"다음 장으로 (F10)"_s);
    row("lookup next book F11", FClaS.btnBookNext, u"btnBookNext"_s, {}, u"다음 책으로 (F11)"_s);
    row("lookup runs", FClaS.btnOkClause, u"btnOkClause"_s, {}, u"찾기 실행 (Ctrl+Enter)"_s);
    row("lookup history back", FClaS.btnToLeft, u"btnToLeft"_s, {},
        u"이전 찾은 곳으로 (Ctrl+F8)"_s);
    row("lookup history list", FClaS.btnHistory, u"btnHistory"_s, {},
        u"히스토리 보기 (Ctrl+F10)"_s);
    row("book list", FClaS.cbBible, u"cbBible"_s, {}, u"성경책명"_s);
    row("verse list", FClaS.cbClause, u"cbClause"_s, {}, u"절"_s);
    row("lookup size 11", FClaS.cbClaSFSize, u"cbClaSFSize"_s, u"11"_s, u"글꼴 크기"_s);
    row("lookup background", FClaS.btnClaSBColor, u"btnClaSBColor"_s, u"◆"_s, u"배경색 설정"_s);
    row("input examples", FClaS.SpeedButton14, u"SpeedButton14"_s, u"입력예"_s,
        u"직접 입력예 보기"_s);
    // View switches on the main tool bar
    row("book, chapter and verse &B", FToolViewB.cbViewBAll, u"cbViewBAll"_s, u"책(&B)"_s,
        u"책장절 표시"_s);
    row("chapter and verse &T", FToolViewB.cbViewBJangJeol, u"cbViewBJangJeol"_s, u"장(&T)"_s,
        u"장절만 표시"_s);
    row("view translation label", FToolViewB.cbViewBVName, u"cbViewBVName"_s, u"판(&0)"_s,
        u"장절 뒤에 번역판명 포함"_s);
    row("linked panes &2", FToolViewB.cbConnect, u"cbConnect"_s, u"연동(&2)"_s,
        u"각 창의 성경 장절을 연동함"_s);
    row("arrangement", FToolViewB.cbWinShape, u"cbWinShape"_s, u"세로"_s, u"창 배열 방법"_s);
    // This is the state as built. Entering the view without stored settings shows two panes, so
    // the 1 does not last beyond the first entry.
    row("pane count", FToolViewB.cbWinNum, u"cbWinNum"_s, u"1"_s, u"창 갯수"_s);
    // View tool bar
    row("translation list Ctrl+N", FViewB.ViewEKKind, u"ViewEKKind"_s, u"개역개정판"_s,
        u"성경 번역판 선택 (Ctrl+N)"_s);
    row("view previous book F7", FViewB.btnPreBook, u"btnPreBook"_s, {}, u"이전 책으로 (F7)"_s);
    row("view previous chapter F8", FViewB.btnPreChapter, u"btnPreChapter"_s, {},
        u"이전 장으로 (F8)"_s);
    // The book and chapter buttons already read 창세기 and 1 장 as built, before any chapter is
    // loaded. The ampersand puts the Alt shortcut on the letter in brackets.
    row("book picker opens on Alt+J", FViewB.btnBook, u"btnBook"_s, u"창세기(&J)"_s,
        u"성경 책명 선택 (Alt+J)"_s);
    row("chapter picker opens on Alt+K", FViewB.btnChapter, u"btnChapter"_s, u"1 장(&K)"_s,
        u"장 선택 (Alt+K)"_s);
    row("view next chapter F9", FViewB.btnNextChapter, u"btnNextChapter"_s, {},
        u"다음 장으로 (F9)"_s);
    row("view next book F10", FViewB.btnNextBook, u"btnNextBook"_s, {}, u"다음 책으로 (F10)"_s);
    row("view entry", FViewB.edClause, u"edClause"_s, {}, u"성경절 직접 입력 (Alt+D)"_s);
    row("view history forward", FViewB.btnHRight, u"btnHRight"_s, {},
        u"이후 찾은 곳으로 (Ctrl+F9)"_s);
    row("view history list", FViewB.btnViewBHistory, u"btnViewBHistory"_s, {},
        u"히스토리 보기 (Ctrl+F10)"_s);
    row("view font name", FViewB.cbViewBFName, u"cbViewBFName"_s, {}, u"글꼴 이름"_s);
    row("view indent", FViewB.edViewBIndent, u"edViewBIndent"_s, {}, u"들여쓰기"_s);
    row("view text colour", FViewB.btnFColor, u"btnFColor"_s, u"◈"_s, u"글자색 설정"_s);
}

void tst_panels::controlCaptionAndHint()
{
    QFETCH(QWidget*, control);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);

    // Must come first: toolTip is called through this pointer, and a null one would crash the
    // whole run instead of failing one row.
    QVERIFY2(control, "the struct holds no control");
    // Compares addresses, so the name has to lead to the very widget in the struct field, not just
    // to one that looks the same.
    QCOMPARE(Find<QWidget>(name), control);
    QCOMPARE(CaptionOf(control), caption);
    QCOMPARE(control->toolTip(), hint);
}

// findChild returns the first match, so a name given twice would hide a control.
void tst_panels::objectNamesAreUnique()
{
    QSet<QString> seen;
    for (const QWidget* control : FHost.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // The loop also meets widgets that Qt makes itself inside combo boxes and scroll areas.
        // They have no name or one that Qt repeats, such as qt_scrollarea_viewport in each text
        // pane, and would count as duplicates.
        if (name.isEmpty() || name.startsWith(u"qt_"_s))
            continue;
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
    }
    // An empty window would pass the loop without a single check. The picker buttons alone give
    // BookCount + MaxChapters names, so the strict comparison demands at least one more named
    // widget.
    QVERIFY2(seen.size() > BookCount + MaxChapters, "the panels were not built");
}

void tst_panels::labelsFocusTheirControl()
{
    QCOMPARE(FWordS.Label2->buddy(), FWordS.edWordSWord1);
    QCOMPARE(FClaS.Label4->buddy(), FClaS.edClaSWord);
}

// Keeps the list order, so one comparison of the result covers count, wording and order.
static QStringList ItemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Both ends are included: Numbers(8, 50) gives 43 entries and Numbers(1, 8) gives 8. A first above
// last gives an empty list.
static QStringList Numbers(int first, int last)
{
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

void tst_panels::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("editable");
    // Qt drops 10 rows by default, so each number here is one that a builder has to set. For the
    // short lists it equals the item count, as with 5 arrangements and 8 pane counts, so they open
    // without scrolling.
    QTest::addColumn<int>("rowsDropped");

    QTest::newRow("combination AND or OR, typed")
        << u"FindKindCombo"_s << QStringList{u"AND"_s, u"OR"_s} << true << 2;
    QTest::newRow("word-search sizes 8 to 50") << u"cbWordSFSize"_s << Numbers(8, 50) << true << 20;
    QTest::newRow("lookup sizes 8 to 50") << u"cbClaSFSize"_s << Numbers(8, 50) << true << 20;
    QTest::newRow("view sizes 8 to 50") << u"cbViewBFSize"_s << Numbers(8, 50) << true << 20;
    // An empty item list is checked like any other: a builder that began to fill such a box would
    // fail its row.
    QTest::newRow("range start filled at mode entry")
        << u"cbScope1"_s << QStringList{} << true << 20;
    QTest::newRow("book list filled at mode entry") << u"cbBible"_s << QStringList{} << true << 25;
    QTest::newRow("word-search fonts filled by the window")
        << u"cbWordSFName"_s << QStringList{} << false << 20;
    QTest::newRow("lookup fonts filled by the window")
        << u"cbClaSFName"_s << QStringList{} << false << 20;
    QTest::newRow("view fonts filled by the window")
        << u"cbViewBFName"_s << QStringList{} << false << 20;
    QTest::newRow("five arrangements")
        << u"cbWinShape"_s << QStringList{u"세로"_s, u"가로"_s, u"2 열"_s, u"3 열"_s, u"4 열"_s}
        << false << 5;
    QTest::newRow("one to eight panes") << u"cbWinNum"_s << Numbers(1, 8) << false << 8;
}

void tst_panels::comboItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(bool, editable);
    QFETCH(int, rowsDropped);

    const auto* combo = Find<QComboBox>(name);
    QVERIFY(combo);
    QCOMPARE(ItemsOf(combo), items);
    QCOMPARE(combo->isEditable(), editable);
    QCOMPARE(combo->maxVisibleItems(), rowsDropped);
}

void tst_panels::viewVersionListHoldsViewNamesInSlotOrder()
{
    const QStringList items = ItemsOf(FViewB.ViewEKKind);
    // Checked before the loop, which reads items by slot and would run past the end of a shorter
    // list.
    QCOMPARE(items.size(), VersionCount);
    for (int slot = 0; slot < VersionCount; ++slot)
        QCOMPARE(items[slot], VersionTable()[slot].viewName);
    // The loop passes in any order as long as the table and the list agree. These literals pin
    // both ends of the table itself.
    QCOMPARE(items.first(), u"개역개정판"_s);
    QCOMPARE(items.last(), u"영문MSG"_s);
    QVERIFY(items.contains(u"바른성경"_s)); // the default translation of every pane
    QVERIFY(!FViewB.ViewEKKind->isEditable());
    QCOMPARE(FViewB.ViewEKKind->maxVisibleItems(), 30);
}

void tst_panels::paneKinds()
{
    // Only the word-search output takes rich text; in the lookup and in the view panes inserted
    // text loses its formatting. Both outputs can be edited, while the view panes are read-only.
    QVERIFY(FWordS.WordSRE1->acceptRichText());
    QVERIFY(!FWordS.WordSRE1->isReadOnly());
    QVERIFY(!FClaS.ClaSRE1->acceptRichText());
    QVERIFY(!FClaS.ClaSRE1->isReadOnly());

    // The memo is made by this call and not by the panel builders. Tests run in the order of their
    // declaration, so Memo1 does not exist yet when objectNamesAreUnique looks at the names.
    const QPlainTextEdit* memo = MakeStagingMemo(FWordS.pnlWordS);
    QCOMPARE(memo->objectName(), u"Memo1"_s);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(memo->isHidden());

    const auto panes = FViewB.Panes();
    for (int i = 0; i < ViewPaneCount; ++i) {
        // Index and name differ by one: panes[0] is RE1 and panes[1] is RE2.
        const QString name = u"RE"_s + QString::number(i + 1);
        QCOMPARE(panes[i], Find<QTextEdit>(name));
        QCOMPARE(panes[i]->parentWidget(), FViewB.bkPan);
        QVERIFY2(panes[i]->isReadOnly(), qPrintable(name));
        QVERIFY2(!panes[i]->acceptRichText(), qPrintable(name));
        QCOMPARE(panes[i]->isHidden(), i > 0); // the view routines stop at the first hidden pane
    }
}

void tst_panels::historyLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");
    // Relative to the parent panel, not to the window.
    QTest::addColumn<QPoint>("place");

    QTest::newRow("lookup history under its buttons") << u"LB"_s << u"pnlClaS"_s << QPoint(332, 26);
    QTest::newRow("view history under its buttons") << u"LB2"_s << u"pnlViewB"_s << QPoint(562, 29);
}

void tst_panels::historyLists()
{
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QPoint, place);

    auto* list = Find<QListWidget>(name);
    QVERIFY(list);
    QCOMPARE(list->parentWidget()->objectName(), panel);
    QVERIFY(list->isHidden());
    QCOMPARE(list->pos(), place);
    QCOMPARE(list->width(), 100);

    // The history code sizes the list from the row height; a larger font must not change it.
    list->addItem(u"창 1:1"_s);
    QFont large = list->font();
    large.setPointSize(30);
    list->setFont(large);
    // The font was just set to 30 points, so equality shows that the row height does not follow
    // the font.
    QCOMPARE(list->sizeHintForRow(0), HistoryItemHeight);
    // Later tests use the same list, so the sample row must not stay in it.
    list->clear();
}

void tst_panels::defaultStates()
{
    for (const char* name :
         {"pnlWordS", "pnlClaS", "pnlViewB", "pnlTBWordS", "pnlTBViewB", "pnlBook", "pnlChapter"})
        QVERIFY2(Find<QWidget>(QString::fromLatin1(name))->isHidden(), name);

    QCOMPARE(FToolWordS.pnlTBWordS->parentWidget(), FToolBar);
    QCOMPARE(FToolViewB.pnlTBViewB->parentWidget(), FToolBar);
    // Both strips have the same place on the tool bar, so if both were visible one would cover the
    // other.
    QCOMPARE(FToolWordS.pnlTBWordS->pos(), QPoint(488, 3));
    QCOMPARE(FToolViewB.pnlTBViewB->pos(), QPoint(488, 3));

    QVERIFY(FToolViewB.cbViewBAll->isChecked());
    QVERIFY(!FToolViewB.cbViewBJangJeol->isChecked());
    QVERIFY(FToolViewB.cbConnect->isChecked());
    QVERIFY(!FToolViewB.cbViewBVName->isChecked());
    QVERIFY(!FToolViewB.cbViewBEmptyLine->isChecked());
    QCOMPARE(FToolViewB.cbConnect->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    for (const QCheckBox* box :
         {FToolWordS.cbWordSVName, FToolWordS.cbWordSEmptyLine, FToolWordS.cbWordSAfterDel,
          FToolWordS.cbWordToHan, FToolWordS.cbWordToMSWord})
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));

    // An editable size box must show the item it starts on, not only its text.
    QCOMPARE(FWordS.cbWordSFSize->currentIndex(), FWordS.cbWordSFSize->findText(u"11"_s));
}

void tst_panels::bookPickerCaptionsAndRows()
{
    // Counts every push button below the panel, so an additional button fails here as well as a
    // missing book.
    QCOMPARE(FPickers.pnlBook->findChildren<QPushButton*>().size(), BookCount);
    for (int book = 0; book < BookCount; ++book) {
        // The array counts from 0 and the names from 1: book 39 is Buttn40.
        const QString name = u"Buttn"_s + QString::number(book + 1);
        QPushButton* button = FPickers.BookButtons[book];
        QCOMPARE(Find<QPushButton>(name), button);
        QCOMPARE(button->parentWidget(), FPickers.pnlBook);
        QCOMPARE(button->text(), BookPickerCaption(book));
        QCOMPARE(button->size(), QSize(45, 30));
    }
    // The loop takes its captions from BookPickerCaption, so a wrong caption made there would
    // pass. These literals check the function's own results, with two captions that have a part in
    // brackets.
    QCOMPARE(FPickers.BookButtons[0]->text(), u"창"_s);
    QCOMPARE(FPickers.BookButtons[14]->text(), u"스(라)"_s);
    QCOMPARE(FPickers.BookButtons[16]->text(), u"에(더)"_s);
    QCOMPARE(FPickers.BookButtons[65]->text(), u"계"_s);

    // Positions are compared with each other, so the margins of the panel can change without
    // breaking the test. Ten buttons make a row, which puts book 10 back at the left edge.
    const auto place = [this](int book) { return FPickers.BookButtons[book]->pos(); };
    // The Old Testament fills four rows (the fourth has nine); 마 opens the fifth row.
    QCOMPARE(place(10).x(), place(0).x());
    QCOMPARE(place(30).y(), place(38).y());
    QCOMPARE(place(39).x(), place(0).x());
    QCOMPARE(place(39).y(), place(30).y() + 30);
    // 마 is book 39 and 계 is book 65, 26 places later: two full rows of ten, so 2 x 30 = 60 pixels
    // lower, and six places more, so in the column of book 6.
    QCOMPARE(place(65).y(), place(39).y() + 60);
    QCOMPARE(place(65).x(), place(6).x());
    // contentsRect leaves out the frame, so the last button must lie wholly inside the border.
    QVERIFY(FPickers.pnlBook->contentsRect().contains(QRect(place(65), QSize(45, 30))));
    QVERIFY2(FPickers.pnlBook->autoFillBackground(), "the panes would show through");
}

void tst_panels::chapterPickerHasTenButtonsToARow()
{
    QCOMPARE(FPickers.pnlChapter->findChildren<QPushButton*>().size(), MaxChapters);
    for (int index = 0; index < MaxChapters; ++index) {
        const QString number = QString::number(index + 1);
        QPushButton* button = FPickers.ChapterButtons[index];
        QCOMPARE(Find<QPushButton>(u"Button"_s + number), button);
        QCOMPARE(button->text(), number);
        // Index 57, for example, is Button58: 57 % 10 = 7 columns or 315 pixels to the right of
        // Button1, and 57 / 10 = 5 rows or 150 pixels below it.
        QCOMPARE(button->pos(),
                 FPickers.ChapterButtons[0]->pos() + QPoint(index % 10 * 45, index / 10 * 30));
    }
    // The tallest picker, for 시편, must show all fifteen rows.
    QVERIFY(FPickers.pnlChapter->height() <= 463);
    // Fifteen rows of 30 take 450 of the 463 pixels. The height alone does not show that the
    // buttons fit, so the last one is tested against the area inside the frame.
    QVERIFY(FPickers.pnlChapter->contentsRect().contains(
        FPickers.ChapterButtons[MaxChapters - 1]->geometry()));
}

// The rows stand on both sides of a border, where a count that is off by one would show: Buttn39
// closes the Old Testament and Buttn40 opens the New, and chapter 50 comes just before the
// landmark 51.
void tst_panels::landmarkButtonsAreBold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("landmark");

    QTest::newRow("창 opens the Old Testament") << u"Buttn1"_s << true;
    QTest::newRow("마 opens the New Testament") << u"Buttn40"_s << true;
    QTest::newRow("출 is plain") << u"Buttn2"_s << false;
    QTest::newRow("말 is plain") << u"Buttn39"_s << false;
    QTest::newRow("chapter 1") << u"Button1"_s << true;
    QTest::newRow("chapter 51") << u"Button51"_s << true;
    QTest::newRow("chapter 101") << u"Button101"_s << true;
    QTest::newRow("chapter 50 is plain") << u"Button50"_s << false;
    QTest::newRow("chapter 150 is plain") << u"Button150"_s << false;
}

void tst_panels::landmarkButtonsAreBold()
{
    QFETCH(QString, name);
    QFETCH(bool, landmark);

    const auto* button = Find<QPushButton>(name);
    QVERIFY(button);
    // Both properties are compared with the flag, so a landmark must be bold and blue, and a plain
    // button neither of them.
    QCOMPARE(button->font().bold(), landmark);
    QCOMPARE(button->palette().color(QPalette::ButtonText) == QColor(Qt::blue), landmark);
}

// QTEST_MAIN creates the application object before the test object, which FHost needs, as a widget
// cannot exist without it. The moc output is included below because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_MAIN(tst_panels)
#include "tst_panels.moc"
