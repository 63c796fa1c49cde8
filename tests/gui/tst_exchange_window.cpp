// The window's editing, save, print and send commands, by mode and by focused control, with
// HWP and Word played by the recording fake.

#include "app/widgets/fsarovel.h"
#include "app/widgets/sarovelapp.h"
#include "exchange/savefile.h"
#include "exchange/widgets/panefiles.h"
#include "exchange/widgets/paneprint.h"
#include "support/fakewordprocessors.h"
#include "support/rtfreadback.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TMode)

namespace {

const QString Verse = u"(창 1:1, 개정) 『태초에 하나님이 천지를 창조하시니라』"_s;

void EnterMode(TfrmSarovel& w, TMode mode)
{
    switch (mode) {
    case TMode::WordS: return w.btnWordSClick();
    case TMode::ClaS: return w.btnClaSClick();
    case TMode::ViewB: return w.btnViewBClick();
    case TMode::None: return;
    }
}

// The pane the mode's save, print and send commands use, holding a coloured verse with the
// word 하나님 selected (none selected when select is false).
QTextEdit* FillModePane(TfrmSarovel& w, TMode mode, bool select = true)
{
    QTextEdit* pane = mode == TMode::WordS ? w.WordS.WordSRE1
                      : mode == TMode::ClaS ? w.ClaS.ClaSRE1
                                            : w.RichPanes[0];
    pane->setHtml(u"(창 1:1, 개정) 『태초에 <span style=\"color:#ff0000\">하나님</span>이 천지를 창조하시니라』"_s);
    QTextCursor cursor(pane->document());
    if (select) {
        cursor.setPosition(17);
        cursor.setPosition(20, QTextCursor::KeepAnchor);
    }
    pane->setTextCursor(cursor);
    return pane;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PdfInfo(const QString& pdfPath)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {pdfPath});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        qFatal("pdfinfo failed; is the package poppler-utils installed?");
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

QString ClipboardText() { return QApplication::clipboard()->text(); }

void PressCtrl(QWidget* focused, Qt::Key key) { QTest::keyClick(focused, key, Qt::ControlModifier); }

// A window whose word processors are played by the fake; the window owns the fake.
struct TSendingWindow {
    TWindowFixture fixture;
    TfrmSarovel* w = nullptr;
    TFakeWordProcessors* platform = nullptr;

    bool Start()
    {
        w = fixture.Start();
        if (!w)
            return false;
        auto fake = std::make_unique<TFakeWordProcessors>(ClipboardText);
        platform = fake.get();
        w->UseWordProcessorPlatform(std::move(fake));
        return true;
    }
};

} // namespace

class tst_exchange_window : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void init() { QApplication::clipboard()->setText(u"earlier"_s); }

    void ctrlC_inWordBox_copiesOnlyThatBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("edWordSWord1") << 0;
        QTest::newRow("edWordSWord2") << 1;
        QTest::newRow("edWordSWord3") << 2;
    }
    void ctrlC_inWordBox_copiesOnlyThatBox()
    {
        QFETCH(int, box);
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        FillModePane(*w, TMode::WordS);
        QLineEdit* boxes[] = {w->WordS.edWordSWord1, w->WordS.edWordSWord2, w->WordS.edWordSWord3};
        for (QLineEdit* each : boxes)
            each->setText(u"낱말 "_s + each->objectName());
        QLineEdit* focused = boxes[box];
        focused->setFocus();
        focused->setSelection(0, 2);

        PressCtrl(focused, Qt::Key_C);
        QCOMPARE(ClipboardText(), u"낱말"_s);
    }

    void copy_focusOnAnotherControl_copiesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("AND/OR box") << u"FindKindCombo"_s;
        QTest::newRow("range box") << u"cbScope1"_s;
    }
    void copy_focusOnAnotherControl_copiesNothing()
    {
        QFETCH(QString, control);
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        FillModePane(*w, TMode::WordS);
        QComboBox* box = control == u"cbScope1"_s ? w->WordS.cbScope1 : w->WordS.FindKindCombo;
        box->setFocus();

        w->btnCopyClick();
        QCOMPARE(ClipboardText(), u"earlier"_s);
    }

    void ctrlC_inResultPane_copiesPlainTextOnly_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::newRow("word search") << TMode::WordS;
        QTest::newRow("lookup") << TMode::ClaS;
    }
    void ctrlC_inResultPane_copiesPlainTextOnly()
    {
        QFETCH(TMode, mode);
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        EnterMode(*w, mode);
        QTextEdit* pane = FillModePane(*w, mode);
        pane->setFocus();

        PressCtrl(pane, Qt::Key_C);
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{u"text/plain"_s});
        QCOMPARE(ClipboardText(), u"하나님"_s);
    }

    void copy_inView_copiesTheActivePaneWhereverTheFocusIs()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->btnViewBClick();
        FillModePane(*w, TMode::ViewB);
        w->ViewB.edClause->setText(u"창 1"_s);
        w->ViewB.edClause->setFocus();
        w->ViewB.edClause->selectAll();

        w->btnCopyClick();
        QCOMPARE(ClipboardText(), u"하나님"_s);
    }

    void paste_goesToTheFocusedBoxOnly()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        QApplication::clipboard()->setText(u"사랑"_s);
        w->WordS.edWordSWord2->setFocus();
        PressCtrl(w->WordS.edWordSWord2, Qt::Key_V);
        QCOMPARE(w->WordS.edWordSWord2->text(), u"사랑"_s);
        QCOMPARE(w->WordS.edWordSWord1->text(), QString());

        w->btnViewBClick();
        FillModePane(*w, TMode::ViewB);
        w->RichPanes[0]->setFocus();
        w->btnPasteClick();
        QCOMPARE(w->RichPanes[0]->toPlainText(), Verse);
        QCOMPARE(w->ViewB.edClause->text(), QString());
    }

    void selectAll_inView_focusesTheActivePane()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->btnViewBClick();
        QTextEdit* pane = FillModePane(*w, TMode::ViewB, false);
        w->ViewB.edClause->setText(u"창 1"_s);
        w->ViewB.edClause->setFocus();

        w->btnSelectAllClick();
        QCOMPARE(w->focusWidget(), pane);
        QCOMPARE(pane->textCursor().selectedText(), Verse);
        QVERIFY(!w->ViewB.edClause->hasSelectedText());
    }

    void selectAll_inWordSearch_selectsTheFocusedBoxOnly()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        QTextEdit* pane = FillModePane(*w, TMode::WordS, false);
        w->WordS.edWordSWord3->setText(u"천지"_s);
        w->WordS.edWordSWord3->setFocus();

        PressCtrl(w->WordS.edWordSWord3, Qt::Key_A);
        QCOMPARE(w->WordS.edWordSWord3->selectedText(), u"천지"_s);
        QVERIFY(!pane->textCursor().hasSelection());
    }

    void deleteAll_inView_clearsOnlyTheReferenceBox()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->btnViewBClick();
        QTextEdit* pane = FillModePane(*w, TMode::ViewB);
        w->ViewB.edClause->setText(u"창 1"_s);
        pane->setFocus();

        QTest::keyClick(pane, Qt::Key_F12);
        QCOMPARE(w->ViewB.edClause->text(), QString());
        QCOMPARE(w->focusWidget(), w->ViewB.edClause);
        QCOMPARE(pane->toPlainText(), Verse);
    }

    void deleteAll_inWordSearch_clearsPaneAndWordsButNotTheTicks()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        FillModePane(*w, TMode::WordS);
        for (QLineEdit* box : {w->WordS.edWordSWord1, w->WordS.edWordSWord2, w->WordS.edWordSWord3})
            box->setText(u"낱말"_s);
        const TVersionChecks ticks = w->VersionChecks();
        w->SetStatusText(u"\"낱말\" : 총 1 절"_s);

        w->btnDeleteAllClick();
        QCOMPARE(w->WordS.WordSRE1->toPlainText(), QString());
        for (QLineEdit* box : {w->WordS.edWordSWord1, w->WordS.edWordSWord2, w->WordS.edWordSWord3})
            QCOMPARE(box->text(), QString());
        QCOMPARE(w->StatusText(), u"성구 찾기"_s);
        QCOMPARE(w->focusWidget(), w->WordS.edWordSWord1);
        QCOMPARE(w->VersionChecks(), ticks);
    }

    void deleteAll_inLookup_clearsPaneAndReference()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        w->btnClaSClick();
        FillModePane(*w, TMode::ClaS);
        w->ClaS.edClaSWord->setText(u"창 1:1"_s);

        w->btnDeleteAllClick();
        QCOMPARE(w->ClaS.ClaSRE1->toPlainText(), QString());
        QCOMPARE(w->ClaS.edClaSWord->text(), QString());
        QCOMPARE(w->StatusText(), u"성경절 찾기"_s);
        QCOMPARE(w->focusWidget(), w->ClaS.edClaSWord);
    }

    void save_rtfInWordSearchPlainTextElsewhere_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("word search: RTF although the name ends in .TXT") << TMode::WordS << true;
        QTest::newRow("lookup: plain text") << TMode::ClaS << false;
        QTest::newRow("view: plain text") << TMode::ViewB << false;
    }
    void save_rtfInWordSearchPlainTextElsewhere()
    {
        QFETCH(TMode, mode);
        QFETCH(bool, rtf);
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        EnterMode(*w, mode);
        FillModePane(*w, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"결과.TXT"_s);
        SetNextSaveFileName(path);

        w->btnSaveClick();
        const QByteArray bytes = ReadAll(path);
        if (rtf) {
            QVERIFY(bytes.startsWith("{\\rtf1"));
            QCOMPARE(UnrtfText(bytes), Verse);
            const QList<TRenderedText> rendered = UnrtfRenderedTexts(bytes);
            QCOMPARE(rendered.size(), 3);
            QCOMPARE(rendered[1].text, u"하나님"_s);
            QCOMPARE(rendered[1].color, u"#ff0000"_s);
        } else {
            QCOMPARE(bytes, EncodePlainText(Verse));
        }
        QVERIFY(fixture.Errors.isEmpty());
    }

    void save_cancelled_writesNothing()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        FillModePane(*w, TMode::WordS);
        QTemporaryDir dir;
        SetNextSaveFileName(QString());

        w->btnSaveClick();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(fixture.Errors.isEmpty());
    }

    void save_unwritableFile_reachesTheErrorBox()
    {
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        FillModePane(*w, TMode::WordS);
        SetNextSaveFileName(u"/nonexistent/결과.TXT"_s);

        w->ToolBox.btnSave->click();
        QCOMPARE(fixture.Errors.size(), 1);
        QVERIFY2(fixture.Errors.first().contains(u"/nonexistent/결과.TXT"_s), qPrintable(fixture.Errors.first()));
        QCOMPARE(w->WordS.WordSRE1->toPlainText(), Verse);
    }

    void print_jobTitleByMode_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("word search") << TMode::WordS << u"사로벨 인쇄"_s;
        QTest::newRow("lookup") << TMode::ClaS << u"사로벨 인쇄"_s;
        QTest::newRow("view") << TMode::ViewB << u"사로벨 성경 인쇄"_s;
    }
    void print_jobTitleByMode()
    {
        QFETCH(TMode, mode);
        QFETCH(QString, title);
        TWindowFixture fixture;
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        EnterMode(*w, mode);
        FillModePane(*w, mode);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        SetPrintDialogHook([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });

        w->btnPrintClick();
        SetPrintDialogHook({});
        QVERIFY(PdfInfo(pdf).contains(u"Title:           "_s + title + u'\n'));
    }

    void toHwp_emptySelection_asksBeforeLookingForHwp_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::newRow("word search") << TMode::WordS;
        QTest::newRow("lookup") << TMode::ClaS;
        QTest::newRow("view") << TMode::ViewB;
    }
    void toHwp_emptySelection_asksBeforeLookingForHwp()
    {
        QFETCH(TMode, mode);
        TSendingWindow sending;
        QVERIFY(sending.Start());
        sending.platform->RunHwp(u"HwpApp : 8.0"_s);
        sending.platform->RunWord();
        EnterMode(*sending.w, mode);
        FillModePane(*sending.w, mode, false);

        sending.w->btnToHWPClick();
        sending.w->btnToMSWordClick();
        QCOMPARE(sending.fixture.Messages, QStringList(2, u"보낼 내용을 먼저 선택하세요."_s));
        QVERIFY(sending.platform->AskedClassNames().isEmpty());
        QVERIFY(sending.platform->AskedProgIds().isEmpty());
        QCOMPARE(ClipboardText(), u"earlier"_s);
    }

    void toHwp_pastesThePlainSelection_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::newRow("word search") << TMode::WordS;
        QTest::newRow("lookup") << TMode::ClaS;
        QTest::newRow("view") << TMode::ViewB;
    }
    void toHwp_pastesThePlainSelection()
    {
        QFETCH(TMode, mode);
        TSendingWindow sending;
        QVERIFY(sending.Start());
        sending.platform->RunHwp(u"HwpApp : 8.0"_s);
        EnterMode(*sending.w, mode);
        FillModePane(*sending.w, mode);

        sending.w->btnToHWPClick();
        QCOMPARE(sending.platform->PastedTexts(), QStringList{u"하나님"_s});
        const auto& paste = sending.platform->HandledMessages().first();
        QCOMPARE(paste.message, 0x0111u);
        QCOMPARE(paste.wParam, quintptr(99488));
        QCOMPARE(paste.lParam, qintptr(0));
        QVERIFY(sending.fixture.Messages.isEmpty());
    }

    // The window reads the year from the settings at show: 2005 uses the class of 2004.
    void toHwp_notRunning_namesTheConfiguredYear_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<bool>("clipboardReplaced");
        QTest::newRow("word search: checked before the copy") << TMode::WordS << false;
        QTest::newRow("view: copied before the check") << TMode::ViewB << true;
    }
    void toHwp_notRunning_namesTheConfiguredYear()
    {
        QFETCH(TMode, mode);
        QFETCH(bool, clipboardReplaced);
        TSendingWindow sending;
        sending.fixture.Write(u"기타"_s, u"HWPVersion"_s, u"한글 2005"_s);
        QVERIFY(sending.Start());
        sending.platform->RunHwp(u"HwpApp : 8.0"_s);
        EnterMode(*sending.w, mode);
        FillModePane(*sending.w, mode);

        sending.w->btnToHWPClick();
        QCOMPARE(sending.fixture.Messages,
                 QStringList{u"한글 2005으로 보내기 위해서는 먼저 한글 2005이 실행되어 있어야 합니다."_s});
        QVERIFY(!sending.platform->AskedClassNames().isEmpty());
        for (const QString& className : sending.platform->AskedClassNames())
            QCOMPARE(className, u"HwpApp : 6.0"_s);
        QCOMPARE(ClipboardText(), clipboardReplaced ? u"하나님"_s : u"earlier"_s);
        QVERIFY(sending.platform->HandledMessages().isEmpty());
    }

    void toWord_insertsThePlainSelection_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::newRow("word search") << TMode::WordS;
        QTest::newRow("lookup") << TMode::ClaS;
        QTest::newRow("view") << TMode::ViewB;
    }
    void toWord_insertsThePlainSelection()
    {
        QFETCH(TMode, mode);
        TSendingWindow sending;
        QVERIFY(sending.Start());
        sending.platform->RunWord();
        EnterMode(*sending.w, mode);
        FillModePane(*sending.w, mode);

        sending.w->btnToMSWordClick();
        QCOMPARE(sending.platform->InsertedTexts(), QStringList{u"하나님"_s});
        QCOMPARE(sending.platform->WordCalls().first().method, u"Insert"_s);
        QVERIFY(sending.fixture.Messages.isEmpty());
    }

    void toWord_wordClosed_eachModeHasItsWording_data()
    {
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("word search") << TMode::WordS
                                     << u"MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다."_s;
        QTest::newRow("lookup") << TMode::ClaS
                                << u"MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다."_s;
        QTest::newRow("view") << TMode::ViewB
                              << u"MS Word로 보내기 위해서는 먼저 MS Word가 실행되어 있어야 합니다."_s;
    }
    void toWord_wordClosed_eachModeHasItsWording()
    {
        QFETCH(TMode, mode);
        QFETCH(QString, message);
        TSendingWindow sending;
        QVERIFY(sending.Start());
        EnterMode(*sending.w, mode);
        FillModePane(*sending.w, mode);

        sending.w->btnToMSWordClick();
        QCOMPARE(sending.fixture.Messages, QStringList{message});
    }

    void toWord_insertRefused_endsSilently()
    {
        TSendingWindow sending;
        QVERIFY(sending.Start());
        sending.platform->RunWord();
        sending.platform->RefuseInserts();
        FillModePane(*sending.w, TMode::WordS);

        sending.w->btnToMSWordClick();
        QVERIFY(sending.fixture.Messages.isEmpty());
        QVERIFY(sending.fixture.Errors.isEmpty());
    }

    // Direct sending stages each translation's lines in Memo1 and hands them over in turn.
    void handOverToHwp_eachStagedBlockOnceAndInOrder()
    {
        TSendingWindow sending;
        QVERIFY(sending.Start());
        sending.platform->RunHwp(u"HwpApp : 8.0"_s);
        QPlainTextEdit* memo = sending.w->WordS.Memo1;
        QVERIFY(sending.w->CheckHwpRunning());

        memo->appendPlainText(u"<MSG>\n\n"_s);
        memo->appendPlainText(u"(창 1:1, MSG) 『First this』\n\n"_s);
        sending.w->HandOverToHwp();
        QCOMPARE(memo->toPlainText(), QString());
        sending.w->HandOverToHwp();  // a translation without hits stages nothing
        memo->appendPlainText(u"(창 1:1, 개정) 『태초에』\n\n"_s);
        sending.w->HandOverToHwp();
        sending.platform->LetHwpCatchUp();

        QCOMPARE(sending.platform->PastedTexts(),
                 (QStringList{u"<MSG>\n\n\n(창 1:1, MSG) 『First this』\n\n"_s, u"(창 1:1, 개정) 『태초에』\n\n"_s}));
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{u"text/plain"_s});
    }

    void wordInsert_goesToTheAttachedWordInOrder()
    {
        TSendingWindow sending;
        QVERIFY(sending.Start());
        QVERIFY_THROWS_EXCEPTION(AutomationError, sending.w->WordInsert(u"before any attach"_s));
        sending.platform->RunWord();
        QVERIFY(sending.w->AttachToWord());
        sending.w->WordInsert(u"<개정>\n\n"_s);
        sending.w->WordInsert(u"(창 1:1) 『태초에』\n\n"_s);
        QCOMPARE(sending.platform->InsertedTexts(), (QStringList{u"<개정>\n\n"_s, u"(창 1:1) 『태초에』\n\n"_s}));
    }
};

QTEST_MAIN(tst_exchange_window)
#include "tst_exchange_window.moc"
