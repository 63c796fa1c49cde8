/*
 * Tests the about box, the input and output examples, the help file opener and the home page
 * opener by calling them directly, without the main window. A fresh temporary folder stands in for
 * the program's folder in each test, so settings and help files are looked for there. Hooks
 * collect messages and opened addresses in lists that the tests compare, so no message box or
 * browser comes up. Modal windows are driven through WhileModalOf, which takes one function that
 * opens the window and another that acts on it while it is open. The output example is also
 * checked against the verses of the bundled Bible data.
 */
#include "app/startup.h"
#include "app/widgets/sarovelapp.h"
#include "auxwindows/auxtexts.h"
#include "auxwindows/widgets/desktopopen.h"
#include "auxwindows/widgets/fabout.h"
#include "auxwindows/widgets/fhelp.h"
#include "auxwindows/widgets/finputsam.h"
#include "auxwindows/widgets/foutputsam.h"
#include "base/exedir.h"
#include "base/installpaths.h"
#include "base/widgets/messagebox.h"
#include "settings/generaloptions.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"
#include "store/biblefile.h"

#include "support/testdata.h"
#include "support/widgets/whilemodal.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The example is laid out for a fixed-pitch font in which a Hangul syllable takes two columns.
int ColumnWidth(QChar c)
{
    // U+1100 is where the Hangul Jamo block starts, so Hangul syllables and everything above it
    // count as two columns. Characters below it count as one, and that includes curly quotes such
    // as U+201C.
    return c.unicode() >= 0x1100 ? 2 : 1;
}

// Returns the part of the line that starts at a display column, not at a character index. With "
// [절 번호 포함] \"(13)" and column 16, the first 11 characters take 1+1+2+1+4+1+4+1+1 = 16 columns, so
// the result starts at the quote. A line that ends before the column gives an empty string.
QString FromColumn(const QString& line, int column)
{
    int at = 0;
    qsizetype i = 0;
    // If a two-column character straddles the wanted column, the loop steps over the whole of it,
    // so the result never starts with half a character's width left over.
    for (; i < line.size() && at < column; ++i)
        at += ColumnWidth(line[i]);
    return line.mid(i);
}

// The column at which the quoted text starts in each block of the output example, after the
// bracketed heading or the blanks below it. The lines must keep this layout, because the verse
// comparisons cut them here.
constexpr int TextColumn = 16;

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first to get the rows for its test. init() and cleanup() run around every row, so the rows
// share no folder, messages or opened addresses.
class tst_auxwindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aboutBoxShowsVersionWhateverTheSuffix_data();
    void aboutBoxShowsVersionWhateverTheSuffix();
    void aboutBoxCloses_data();
    void aboutBoxCloses();

    void inputExampleLines();
    void inputExampleClosesOnEnterAndEsc_data();
    void inputExampleClosesOnEnterAndEsc();

    void outputExampleLines();
    void outputExampleShowsEveryLineWhole();
    void outputExampleQuotesTheBundledVerses();
    void modelessWindowsHideOnEsc_data();
    void modelessWindowsHideOnEsc();

    void helpFileIsCheckedAtEveryPress();
    void homePageOpensOnlyWebAddresses_data();
    void homePageOpensOnlyWebAddresses();

private:
    // Created in init() and deleted in cleanup(); deleting it removes the folder on disk with
    // whatever the test wrote there.
    std::unique_ptr<QTemporaryDir> FDir;
    // Texts that the message hook received during the current test, in order. An unexpected
    // message shows up here instead of blocking the run in a box.
    QStringList FMessages;
    // Addresses that would have gone to the desktop during the current test, in order.
    QList<QUrl> FOpened;
};

// The program's fonts: the Windows faces mapped to the installed Korean ones.
void tst_auxwindows::initTestCase()
{
    SetUpApplication(*qApp);
}

void tst_auxwindows::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    // The slash at the end is needed: callers append file names straight to ExeDir(), as in
    // ExeDir() + "srvl.chm".
    SetExeDirForTests(FDir->path() + u'/');
    FMessages.clear();
    FOpened.clear();
    // The hooks capture this and fill the member lists, which have just been cleared, so a test
    // sees only its own entries.
    SetMessageHook([this](const QString& text) { FMessages << text; });
    SetDesktopOpenHook([this](const QUrl& url) { FOpened << url; });
}

void tst_auxwindows::cleanup()
{
    // A test that failed halfway can leave a modal window open, and that window would block input
    // to the windows of the next test. The loop handles nested ones, the topmost first, while the
    // hooks are still in place.
    while (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    SetMessageHook({});
    SetDesktopOpenHook({});
    FDir.reset();
}

// The captions are the main window's title without a mode and with each of the three mode
// suffixes. All four rows must give the same version text.
void tst_auxwindows::aboutBoxShowsVersionWhateverTheSuffix_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("no mode yet") << u"사로벨 3.7.7"_s;
    QTest::newRow("word search") << u"사로벨 3.7.7  [ 성구찾기 ]"_s;
    QTest::newRow("lookup") << u"사로벨 3.7.7  [ 성경절찾기 ]"_s;
    QTest::newRow("view") << u"사로벨 3.7.7  [ 성경보기 ]"_s;
}

void tst_auxwindows::aboutBoxShowsVersionWhateverTheSuffix()
{
    QFETCH(QString, caption);
    QString shown;
    QPoint labelAt;
    // WhileModalOf returns a bool, which must be checked: if the box never came up, the checks in
    // the second function would not have run at all.
    QVERIFY(WhileModalOf<TfrmAbout>(
        [&] { ShowAboutBox(nullptr, caption); },
        [&](TfrmAbout& about) {
            // The text and position are copied out so that the comparisons after the modal call
            // need not touch the box, which may be gone by then.
            shown = about.lbVersion->text();
            labelAt = about.lbVersion->pos();
            // A QCOMPARE or QVERIFY that fails inside this function returns from the function
            // only. The failure is recorded, but the test goes on after the modal call.
            QCOMPARE(about.size(), QSize(220, 167));
            const Qt::WindowFlags flags = about.windowFlags();
            QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
            const QFont font = about.lbVersion->font();
            // The family is the name the program asks for. It stays the same whichever installed
            // face draws it.
            QCOMPARE(font.family(), u"MS Sans Serif"_s);
            QCOMPARE(font.pixelSize(), 15);
            QVERIFY(font.bold());
            QCOMPARE(about.lbVersion->palette().color(QPalette::WindowText), QColor(0, 128, 0));
            QVERIFY(about.lbLicence->text().contains(u"GPL-2.0-or-later"_s));
            // The licence label must lie wholly inside the 220 by 167 box, or a part of its text
            // would be cut off at the edge.
            QVERIFY(about.rect().contains(about.lbLicence->geometry()));
        }));
    QCOMPARE(shown, u"3.7.7"_s);
    QCOMPARE(labelAt, QPoint(154, 20));
    // A caption without a version number gives an empty string rather than the whole caption.
    QCOMPARE(VersionFromCaption(u"사로벨"_s), QString());
}

void tst_auxwindows::aboutBoxCloses_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("click on the picture") << 0;
    QTest::newRow("click on the version") << 1;
    QTest::newRow("Enter") << 2;
    QTest::newRow("Esc") << 3;
}

// The flag starts as false and is set only after the click or key, so the test also fails if the
// box ignores the input.
void tst_auxwindows::aboutBoxCloses()
{
    QFETCH(int, how);
    bool closed = false;
    QVERIFY(WhileModalOf<TfrmAbout>(
        [] { ShowAboutBox(nullptr, u"사로벨 3.7.7"_s); },
        [&](TfrmAbout& about) {
            switch (how) {
            case 0:
                QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(40, 120));
                break;
            case 1:
                QTest::mouseClick(&about, Qt::LeftButton, {}, about.lbVersion->geometry().center());
                break;
            case 2:
                QTest::keyClick(&about, Qt::Key_Return);
                break;
            default:
                QTest::keyClick(&about, Qt::Key_Escape);
            }
            // Visibility is read here, while the box is sure to exist, and not after ShowAboutBox
            // has returned.
            closed = !about.isVisible();
        }));
    QVERIFY(closed);
}

void tst_auxwindows::inputExampleLines()
{
    // This window is made directly and shown without a modal loop, so its contents can be checked
    // in a straight line of code.
    TfrmInputSam example(nullptr);
    QCOMPARE(example.windowTitle(), u"성경절 직접 입력 예"_s);
    QCOMPARE(example.width(), 308);
    example.show();
    // Sizes and scroll ranges are final only once the window has been laid out and exposed, so the
    // scroll bar is read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&example));
    QCOMPARE(example.memoSample->verticalScrollBar()->maximum(), 0); // every line shows
    QVERIFY(example.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(example.memoSample->isReadOnly());
    QCOMPARE(example.memoSample->lineWrapMode(), QPlainTextEdit::NoWrap);
    const QStringList lines = example.memoSample->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1], u" [창 12:1] (한 절)"_s);
    QCOMPARE(lines[2], u" "_s);
    QCOMPARE(lines[5], u" [창 12:5-13:3] (장과 절을 이어서)"_s);
    QCOMPARE(lines[7], u" [창 12:1,3,5,9] (절을 각각, 최대 5절)"_s);
    QCOMPARE(lines[11], u" [창 5-7] 또는 [창 5:-7:] (창세기 5장부터 7장까지)"_s);
    QCOMPARE(lines[12], u" "_s);
    QCOMPARE(lines[13], QString());
    QCOMPARE(lines[14], u" ※ Esc 나 Enter 키를 치면 닫힙니다."_s);
}

// The main Return key and the Enter key of the keypad have different key codes in Qt, so each gets
// its own row.
void tst_auxwindows::inputExampleClosesOnEnterAndEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void tst_auxwindows::inputExampleClosesOnEnterAndEsc()
{
    QFETCH(int, key);
    bool closed = false;
    QVERIFY(WhileModalOf<TfrmInputSam>([] { ShowInputExample(nullptr); },
                                       [&](TfrmInputSam& example) {
                                           const QString before = example.memoSample->toPlainText();
                                           example.memoSample->setFocus();
                                           // The key goes to the text field, not to the window,
                                           // because the field has the focus when a user presses
                                           // it. The window must close although the field sees the
                                           // key first.
                                           QTest::keyClick(example.memoSample, Qt::Key(key));
                                           closed = !example.isVisible();
                                           // Guards against Return adding a line break to the text
                                           // on its way to closing the window.
                                           QCOMPARE(example.memoSample->toPlainText(), before);
                                       }));
    QVERIFY(closed);
}

void tst_auxwindows::outputExampleLines()
{
    // The owner is declared first and so destroyed last. The example then leaves its parent before
    // the parent goes, and a window on the stack is not deleted by its owner as well.
    QWidget owner;
    TfrmOutputSam example(&owner);
    QCOMPARE(example.windowTitle(), u"성경절 형식 보기 [사로벨]"_s);
    QCOMPARE(example.width(), 411);
    example.show();
    QVERIFY(QTest::qWaitForWindowExposed(&example));
    QCOMPARE(example.reSample->verticalScrollBar()->maximum(), 0); // every spaced line shows
    // Although it has a parent, the example must be a window of its own and not be drawn inside
    // the owner.
    QVERIFY(example.isWindow());
    QCOMPARE(example.font().family(), u"굴림체"_s);
    QCOMPARE(example.font().pixelSize(), 12);
    QVERIFY(example.reSample->isReadOnly());

    const QStringList lines = example.reSample->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 19);
    QVERIFY(lines[1].startsWith(u" [절 번호 포함] \"(13) "_s));
    QVERIFY(lines[4].endsWith(u"\"<잠 2:13-15>"_s));
    QVERIFY(lines[6].startsWith(u" [절 줄 바꾸어] \"(13) "_s));
    QVERIFY(lines[8].endsWith(u"...\"(잠 2:13-15)"_s));
    QVERIFY(lines[10].startsWith(u" [절 번호 없이] \""_s));
    QVERIFY(lines[12].endsWith(u"\"(잠 2:13-15)"_s));
    QVERIFY(lines[14].startsWith(u" [책장절 모두]"_s));
    QVERIFY(lines[14].endsWith(u"\"(잠 2:13)"_s));
    QVERIFY(lines[15].endsWith(u"\"(잠 2:14)"_s));
    QVERIFY(lines[16].endsWith(u"\"(잠 2:15)"_s));
    QCOMPARE(lines[18], u" * 장절을 뒤에 놓은 예입니다. "_s);
    for (const int empty : {0, 5, 9, 13, 17})
        QCOMPARE(lines[empty], QString());
    // Every block's text starts at the same column.
    for (const int first : {1, 6, 10, 14})
        QVERIFY2(FromColumn(lines[first], TextColumn).startsWith(u'"'), qPrintable(lines[first]));
}

// Sized for the face that draws it, the window shows every line whole and no scroll bar.
void tst_auxwindows::outputExampleShowsEveryLineWhole()
{
    QWidget owner;
    TfrmOutputSam example(&owner);
    example.show();
    QVERIFY(QTest::qWaitForWindowExposed(&example));
    // Scroll bars that are merely hidden would not prove that the text fits, so the size of the
    // laid-out document is also compared with the visible area.
    const QTextEdit* text = example.reSample;
    QVERIFY(!text->verticalScrollBar()->isVisible());
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    const QRect viewport = text->viewport()->rect();
    const QSizeF laidOut = text->document()->size();
    QVERIFY2(laidOut.width() <= viewport.width() && laidOut.height() <= viewport.height(),
             qPrintable(u"text %1x%2 in %3x%4"_s.arg(laidOut.width())
                            .arg(laidOut.height())
                            .arg(viewport.width())
                            .arg(viewport.height())));
    // The cursor stands at the start of the last block, and cursorRect gives its place in viewport
    // coordinates. It lies inside the viewport only if the last line can be seen without
    // scrolling.
    const QRect lastLine = text->cursorRect(QTextCursor(text->document()->lastBlock()));
    QVERIFY(viewport.contains(lastLine));
    QCOMPARE(example.width(), 411);
    // The height depends on the face that draws the text, so only a lower limit is checked, while
    // the width is fixed.
    QVERIFY2(example.height() >= 326, qPrintable(QString::number(example.height())));
}

// The example cites the bundled 개역한글판, so its text must be the data file's text.
void tst_auxwindows::outputExampleQuotesTheBundledVerses()
{
    QStringList data;
    // The data file must load, otherwise the comparison below would have nothing to compare with.
    QVERIFY(LoadBibleFile(TestDataDir() + u"korhrv4.bdf"_s, data));
    QStringList verses;
    // A data line starts with its reference, such as "20잠 2:13 ", followed by the verse. The blank
    // at the end of the reference is part of the match, so the rest of the line is the bare verse
    // text.
    for (const QString& line : data) {
        for (const QString& reference : {u"20잠 2:13 "_s, u"20잠 2:14 "_s, u"20잠 2:15 "_s}) {
            if (line.startsWith(reference))
                verses << line.mid(reference.size());
        }
    }
    // Exactly three lines may match. Fewer or more would shift the indexes 0, 1 and 2 that stand
    // for verses 13, 14 and 15 below.
    QCOMPARE(verses.size(), 3);

    const QStringList lines = OutputExampleLines();
    // Undoes the line wrapping of a block: each line is cut at the text column and the pieces are
    // joined with one blank. This works as long as the example breaks its lines between words and
    // leaves no blank at the end of a line.
    auto textOf = [&lines](int first, int last) {
        QStringList parts;
        for (int i = first; i <= last; ++i)
            parts << FromColumn(lines[i], TextColumn);
        return parts.join(u' ');
    };
    QCOMPARE(textOf(1, 4), u"\"(13) "_s + verses[0] + u" (14) "_s + verses[1] + u" (15) "_s +
                               verses[2] + u"\"<잠 2:13-15>"_s);
    QCOMPARE(textOf(10, 12),
             u"\""_s + verses[0] + u' ' + verses[1] + u' ' + verses[2] + u"\"(잠 2:13-15)"_s);
    // The cut lines quote the beginning of each verse.
    for (int i = 0; i < 3; ++i) {
        // The first line has the opening quote and "(13) " before the verse, which is 1 + 5 = 6
        // columns. The next two have only "(14) " or "(15) ", which is 5.
        const QString perLine = FromColumn(lines[6 + i], TextColumn + (i == 0 ? 6 : 5));
        // The text up to the dots must be the beginning of the verse. If a line has no dots,
        // indexOf gives -1 and left(-1) returns the whole line, which must then match as it
        // stands.
        QVERIFY2(verses[i].startsWith(perLine.left(perLine.indexOf(u"..."_s))),
                 qPrintable(perLine));
        // In this block each line has its own opening quote, so one more column is skipped on all
        // three.
        const QString quoted = FromColumn(lines[14 + i], TextColumn + 1);
        QVERIFY2(verses[i].startsWith(quoted.left(quoted.indexOf(u"..."_s))), qPrintable(quoted));
    }
}

// The modeless windows only hide: their owner shows the same window again.
void tst_auxwindows::modelessWindowsHideOnEsc_data()
{
    // Both columns hold object names: one picks the window to create and is used to count it
    // afterwards, the other finds the control that gets the key.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::newRow("output example, in its text") << u"frmOutputSam"_s << u"reSample"_s;
    QTest::newRow("help, in its search field") << u"frmHelp"_s << u"edHelpSearch"_s;
    QTest::newRow("help, in its contents") << u"frmHelp"_s << u"tvHelpContents"_s;
    QTest::newRow("help, in its page") << u"frmHelp"_s << u"tbHelp"_s;
}

void tst_auxwindows::modelessWindowsHideOnEsc()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QWidget owner;
    owner.show();
    QWidget* shown = nullptr;
    if (window == u"frmHelp"_s) {
        // The help window gets a small page in the temporary folder, so the test does not depend
        // on an installed manual.
        const QString index = FDir->filePath(u"index.html"_s);
        QVERIFY(WriteFileBytes(index, "<p>manual</p>"));
        shown = new TfrmHelp(&owner, index);
    } else {
        // The owner deletes the window in either case, which is why a plain pointer is enough
        // here.
        shown = new TfrmOutputSam(&owner);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    shown->activateWindow();
    // Setting the focus works as it does for a user only in an active window, so the test waits
    // for activation before it picks the control.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* control = shown->findChild<QWidget*>(focused);
    QVERIFY(control);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
    // One child with this name must remain: none would mean that Esc destroyed the window, two
    // that another was made.
    QCOMPARE(owner.findChildren<QWidget*>(window).size(), 1);
}

void tst_auxwindows::helpFileIsCheckedAtEveryPress()
{
    // With no help to be found, the message names both places that were tried, the program's
    // folder before the installed data folder.
    const QString message = u"사용 설명서가 없습니다. 다음 파일을 찾지 못했습니다: "_s + ExeDir() +
                            u"manual/index.html, "_s + InstalledDataDir() + u"manual/index.html"_s;
    // Two calls must give two messages, so a failed search is neither remembered nor reported only
    // once.
    OpenHelpFile(nullptr);
    OpenHelpFile(nullptr);
    QCOMPARE(FMessages, (QStringList{message, message}));
    QVERIFY(FOpened.isEmpty());

    // An empty file is enough, because only its presence counts here. It must be opened without a
    // further message, so the count stays at 2.
    QFile help(ExeDir() + u"srvl.chm"_s);
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    OpenHelpFile(nullptr);
    QCOMPARE(FMessages.size(), 2);
    QCOMPARE(FOpened, (QList<QUrl>{QUrl::fromLocalFile(ExeDir() + u"srvl.chm"_s)}));

    // Once the file is gone, the next call reports again, and the earlier success does not make it
    // open a file that no longer exists.
    QVERIFY(help.remove());
    OpenHelpFile(nullptr);
    QCOMPARE(FMessages.size(), 3);
    QCOMPARE(FOpened.size(), 1);
}

void tst_auxwindows::homePageOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("stored"); // "-" leaves the key out
    QTest::addColumn<QString>("opened"); // empty when nothing may open
    QTest::newRow("no setting: the program's home page") << u"-"_s << u"https://sarovel.kr/"_s;
    QTest::newRow("http") << u"http://example.org/bible"_s << u"http://example.org/bible"_s;
    QTest::newRow("upper-case scheme, blanks around")
        << u"  HTTPS://example.org/  "_s << u"https://example.org/"_s;
    QTest::newRow("local file") << u"file:///etc/passwd"_s << QString();
    QTest::newRow("program path") << u"C:\\Windows\\notepad.exe"_s << QString();
    QTest::newRow("relative name") << u"srvl.chm"_s << QString();
    QTest::newRow("script") << u"javascript:alert(1)"_s << QString();
    QTest::newRow("ftp") << u"ftp://example.org/"_s << QString();
    QTest::newRow("no host") << u"https://"_s << QString();
    // An empty stored value is not the same as an absent key: the absent key gives the program's
    // home page, the empty value opens nothing.
    QTest::newRow("empty") << QString() << QString();
}

void tst_auxwindows::homePageOpensOnlyWebAddresses()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    // The value is written before HomePageAddress reads the settings. The mark "-" is never
    // written and leaves the folder without a settings file.
    if (stored != u"-"_s)
        TSettingsFile(SettingsPath()).WriteString(u"기타"_s, u"홈페이지"_s, stored);
    OpenHomePage(HomePageAddress(SettingsFile()));
    if (opened.isEmpty()) {
        // Only http and https addresses with a host may reach the desktop. A local path handed on
        // from the settings file could otherwise start a program.
        QVERIFY(FOpened.isEmpty());
    } else {
        QCOMPARE(FOpened, (QList<QUrl>{QUrl(opened)}));
    }
    // A refused address is dropped without a word, so no row may produce a message.
    QVERIFY(FMessages.isEmpty());
}

// Supplies main() with an application object. The moc file has to be included after it because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_auxwindows)
#include "tst_auxwindows.moc"
