/*
 * Runs TWordProcessors against a fake platform that plays HWP and Word. The fake is given a
 * function that reads FClipboard, and the sender's clipboard writer stores into the same string,
 * so each paste can be checked for the text that was there when it arrived. HWP is found by window
 * class and pasted into by a message, Word is attached to and given text directly. The tests also
 * compare which failures show a message and which stay silent.
 */
#include "exchange/wordprocessors.h"

#include "support/fakewordprocessors.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Every case starts with no word processor running and an empty clipboard.
class tst_wordprocessors : public QObject
{
    Q_OBJECT

    QString FClipboard;
    QStringList FMessages;
    // Declared before FSender, which holds a reference to it, so that the sender is destroyed
    // first.
    std::unique_ptr<TFakeWordProcessors> FPlatform;
    std::unique_ptr<TWordProcessors> FSender;

    // The writer that the hand-over calls. It stores into FClipboard, where the fake platform
    // reads the text back when a paste message arrives.
    ClipboardWriter Clipboard()
    {
        return [this](const QString& text) { FClipboard = text; };
    }

    void UseHwpYear(int year) { FSender->SetHwpVersion(year); }

private slots:
    void init()
    {
        FClipboard.clear();
        FMessages.clear();
        FPlatform = std::make_unique<TFakeWordProcessors>([this] { return FClipboard; });
        // 2010 is the configured year unless a test calls UseHwpYear, hence class "HwpApp : 8.0"
        // in most cases below.
        FSender = std::make_unique<TWordProcessors>(
            *FPlatform, [this](const QString& text) { FMessages.append(text); }, 2010);
    }

    void checkHwpRunning_looksForTheClassOfTheYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("2002") << 2002 << u"HwpMainFrameWnd"_s;
        QTest::newRow("2004") << 2004 << u"HwpApp : 6.0"_s;
        QTest::newRow("2005 uses the class of 2004") << 2005 << u"HwpApp : 6.0"_s;
        QTest::newRow("2007") << 2007 << u"HwpApp : 7.0"_s;
        QTest::newRow("2010") << 2010 << u"HwpApp : 8.0"_s;
    }
    void checkHwpRunning_looksForTheClassOfTheYear()
    {
        QFETCH(int, year);
        QFETCH(QString, windowClass);
        FPlatform->RunHwp(windowClass);
        UseHwpYear(year);

        QVERIFY(FSender->CheckHwpRunning());
        // Just one class is asked for. A search through the classes of other years would lengthen
        // this list.
        QCOMPARE(FPlatform->AskedClassNames(), QStringList{windowClass});
        QVERIFY(FMessages.isEmpty());
    }

    void checkHwpRunning_otherVersionRunning_namesTheConfiguredYearTwice_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::newRow("2010 runs, 2007 configured")
            << 2007 << u"한글 2007으로 보내기 위해서는 먼저 한글 2007이 실행되어 있어야 합니다."_s;
        QTest::newRow("2010 runs, 2002 configured")
            << 2002 << u"한글 2002으로 보내기 위해서는 먼저 한글 2002이 실행되어 있어야 합니다."_s;
        // No class belongs to 2003, so the check fails without a lookup, yet the message names the
        // year as for any other.
        QTest::newRow("a year HWP never had")
            << 2003 << u"한글 2003으로 보내기 위해서는 먼저 한글 2003이 실행되어 있어야 합니다."_s;
    }
    void checkHwpRunning_otherVersionRunning_namesTheConfiguredYearTwice()
    {
        QFETCH(int, year);
        QFETCH(QString, message);
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        UseHwpYear(year);

        QVERIFY(!FSender->CheckHwpRunning());
        QCOMPARE(FMessages, QStringList{message});
    }

    void hwpWindowClass_unknownYear_isNeverLookedFor()
    {
        UseHwpYear(2008);
        QVERIFY(!FSender->CheckHwpRunning());
        // HwpWindowClass gives nullopt for such a year, and the check ends before the platform is
        // asked.
        QVERIFY(FPlatform->AskedClassNames().isEmpty());
        QCOMPARE(HwpWindowClass(2003), std::nullopt);
    }

    void handOverToHwp_sendsThePasteCommandWithTheTextOnTheClipboard()
    {
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        FSender->HandOverToHwp(u"(창 1:1) 『태초에』\r\n"_s, Clipboard());

        // The send waits for HWP at most this long, so a hung HWP cannot hold up the program for
        // good.
        QCOMPARE(FPlatform->LastSendTimeout(), std::chrono::milliseconds(5000));
        QCOMPARE(FPlatform->HandledMessages().size(), 1);
        const auto& paste = FPlatform->HandledMessages().first();
        QCOMPARE(paste.windowClass, u"HwpApp : 8.0"_s);
        // 0x0111 is WM_COMMAND; wParam carries the number of the command and lParam stays 0.
        QCOMPARE(paste.message, 0x0111u);
        QCOMPARE(paste.wParam, quintptr(99488));
        QCOMPARE(paste.lParam, qintptr(0));
        // Taken when the message was handled, which shows that the text was on the clipboard
        // before the paste was sent.
        QCOMPARE(paste.clipboardText, u"(창 1:1) 『태초에』\r\n"_s);
    }

    // A word search hands over one block per translation in quick succession.
    void handOverToHwp_eachBlockIsPastedOnceAndInOrder()
    {
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        const QStringList blocks{u"<MSG>\n"_s, u"<KJV>\n"_s, u"<개정>\n"_s};
        for (const QString& block : blocks)
            FSender->HandOverToHwp(block, Clipboard());

        // All blocks pass through the one clipboard. If a hand-over returned before its paste was
        // handled, the next block would overwrite the text, and one block would be pasted twice
        // and another lost.
        QCOMPARE(FPlatform->PastedTexts(), blocks);
    }

    void handOverToHwp_emptyStagedText_leavesClipboardAndHwpAlone()
    {
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        FClipboard = u"copied by the user"_s;
        // Empty text ends the hand-over before the clipboard is written, so what the user copied
        // survives.
        FSender->HandOverToHwp(QString(), Clipboard());

        QCOMPARE(FClipboard, u"copied by the user"_s);
        QVERIFY(FPlatform->HandledMessages().isEmpty());
    }

    void handOverToHwp_hwpClosedMeanwhile_postsAndShowsNothing()
    {
        FSender->HandOverToHwp(u"block"_s, Clipboard());

        // The clipboard is written before HWP turns out to be missing, so the block stays there
        // although nothing was pasted.
        QCOMPARE(FClipboard, u"block"_s);
        QVERIFY(FPlatform->HandledMessages().isEmpty());
        QVERIFY(FMessages.isEmpty());
    }

    // A hung HWP lets the hand-over go on after the time-out; one that closes after being
    // found is not running, which only the toolbar command says.
    void hwpHungOrClosedBeforeThePaste_data()
    {
        QTest::addColumn<bool>("hung");
        QTest::addColumn<QStringList>("commandMessages");
        QTest::newRow("hung") << true << QStringList();
        QTest::newRow("closed once found") << false << QStringList{HwpNotRunningMessage(2010)};
    }
    void hwpHungOrClosedBeforeThePaste()
    {
        QFETCH(bool, hung);
        QFETCH(QStringList, commandMessages);
        // Called before each of the two sends, since the first may leave HWP closed and the second
        // has to meet the same state again.
        const auto startHwp = [&] {
            FPlatform->RunHwp(u"HwpApp : 8.0"_s);
            if (hung)
                FPlatform->HangHwp();
            else
                FPlatform->CloseHwpOnceFound();
        };
        startHwp();
        FSender->HandOverToHwp(u"block"_s, Clipboard());
        QVERIFY(FMessages.isEmpty());

        startHwp();
        // Takes the same path to a failed paste as HandOverToHwp above, but as a user's command it
        // reports a closed HWP. A hung one gives no message here either.
        FSender->SendSelectionToHwp(u"창 1:1"_s, false, [this] { FClipboard = u"창 1:1"_s; });
        QCOMPARE(FMessages, commandMessages);
        QVERIFY(FPlatform->PastedTexts().isEmpty());
    }

    void attachToWord_wordNotRunning_showsItsMessage()
    {
        QVERIFY(!FSender->AttachToWord());
        QCOMPARE(FPlatform->WordAttachRequests(), 1);
        QCOMPARE(
            FMessages,
            QStringList{u"MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다."_s});
        // A failed attach leaves no object behind, so WordBasic can be tested to see whether Word
        // is attached.
        QVERIFY(!FSender->WordBasic());
    }

    void wordInsert_insertsTheTextsInOrder()
    {
        FPlatform->RunWord();
        QVERIFY(FSender->AttachToWord());
        TWordProcessors::WordInsert(FSender->WordBasic(), u"<개정>\n\n"_s);
        TWordProcessors::WordInsert(FSender->WordBasic(), u"(창 1:1) 『태초에』\n\n"_s);

        QCOMPARE(FPlatform->InsertedTexts(),
                 (QStringList{u"<개정>\n\n"_s, u"(창 1:1) 『태초에』\n\n"_s}));
        QVERIFY(FMessages.isEmpty());
    }

    void wordInsert_wordClosedAfterAttach_raises()
    {
        FPlatform->RunWord();
        QVERIFY(FSender->AttachToWord());
        // The object from the attach is still held but no longer leads to a running Word, so the
        // insert reports that by an exception.
        FPlatform->CloseWord();
        QVERIFY_THROWS_EXCEPTION(AutomationError,
                                 TWordProcessors::WordInsert(FSender->WordBasic(), u"x"_s));
    }

    void wordInsert_neverAttached_raisesInsteadOfCrashing()
    {
        // A null object raises the same AutomationError as a closed Word, so callers have one
        // failure to handle.
        QVERIFY_THROWS_EXCEPTION(AutomationError, TWordProcessors::WordInsert(nullptr, u"x"_s));
    }

    void sendSelection_emptySelection_asksForOneBeforeLookingForAnything()
    {
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        FPlatform->RunWord();
        bool copied = false;
        // Both orders of check and copy, and both ways to attach, have to stop at the empty
        // selection before anything else happens.
        FSender->SendSelectionToHwp(QString(), true, [&] { copied = true; });
        FSender->SendSelectionToHwp(QString(), false, [&] { copied = true; });
        QVERIFY(!FSender->SendSelectionToWord(QString(), TWordAttachKind::KeepAttached));
        QVERIFY(!FSender->SendSelectionToWord(QString(), TWordAttachKind::LocalObject));

        // Four copies of the text, one for each call above.
        QCOMPARE(FMessages, QStringList(4, u"보낼 내용을 먼저 선택하세요."_s));
        QVERIFY(!copied);
        QVERIFY(FPlatform->AskedClassNames().isEmpty());
        QCOMPARE(FPlatform->WordAttachRequests(), 0);
    }

    void sendSelectionToHwp_copiesThenPastes()
    {
        FPlatform->RunHwp(u"HwpApp : 8.0"_s);
        // The callback does the copying, as the sender itself only gets the selected text to see
        // whether there is any.
        FSender->SendSelectionToHwp(u"창 1:1"_s, true, [this] { FClipboard = u"창 1:1"_s; });

        QCOMPARE(FPlatform->PastedTexts(), QStringList{u"창 1:1"_s});
        QVERIFY(FMessages.isEmpty());
    }

    void sendSelectionToHwp_notRunning_data()
    {
        QTest::addColumn<bool>("checkBeforeCopy");
        QTest::addColumn<bool>("copied");
        QTest::newRow("result pane: checked before the copy") << true << false;
        // Without the early check the copy has already happened when HWP is found missing, so the
        // user's clipboard is replaced although the command fails.
        QTest::newRow("view: copied, then found missing") << false << true;
    }
    void sendSelectionToHwp_notRunning()
    {
        QFETCH(bool, checkBeforeCopy);
        QFETCH(bool, copied);
        bool didCopy = false;
        FSender->SendSelectionToHwp(u"text"_s, checkBeforeCopy, [&] { didCopy = true; });

        QCOMPARE(didCopy, copied);
        QCOMPARE(FMessages, QStringList{HwpNotRunningMessage(2010)});
        QVERIFY(FPlatform->HandledMessages().isEmpty());
    }

    void sendSelectionToWord_wordClosed_eachCommandHasItsWording_data()
    {
        QTest::addColumn<TWordAttachKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("word search and lookup")
            << TWordAttachKind::KeepAttached
            << u"MS Word로 보내기 위해서는 MS Word가 먼저 실행되어 있어야 합니다."_s;
        // Differs from the wording above only in where 먼저 stands, so the kind of attach decides
        // the message too.
        QTest::newRow("view")
            << TWordAttachKind::LocalObject
            << u"MS Word로 보내기 위해서는 먼저 MS Word가 실행되어 있어야 합니다."_s;
    }
    void sendSelectionToWord_wordClosed_eachCommandHasItsWording()
    {
        QFETCH(TWordAttachKind, kind);
        QFETCH(QString, message);
        QVERIFY(!FSender->SendSelectionToWord(u"text"_s, kind));
        QCOMPARE(FMessages, QStringList{message});
    }

    void sendSelectionToWord_viewKeepsFWordBasicAsItWas()
    {
        FPlatform->RunWord();
        QVERIFY(FSender->SendSelectionToWord(u"보기"_s, TWordAttachKind::LocalObject));
        // LocalObject inserts through an object of its own and stores nothing, whereas
        // KeepAttached leaves its object in WordBasic for later inserts.
        QVERIFY(!FSender->WordBasic());
        QVERIFY(FSender->SendSelectionToWord(u"성구"_s, TWordAttachKind::KeepAttached));
        QVERIFY(FSender->WordBasic());
        QCOMPARE(FPlatform->InsertedTexts(), (QStringList{u"보기"_s, u"성구"_s}));
    }

    void sendSelectionToWord_insertRefused_endsSilently()
    {
        FPlatform->RunWord();
        FPlatform->RefuseInserts();

        // A refused insert comes back as false without a message, unlike a direct WordInsert into
        // a closed Word, which raises.
        QVERIFY(!FSender->SendSelectionToWord(u"text"_s, TWordAttachKind::KeepAttached));
        QVERIFY(FMessages.isEmpty());
        QVERIFY(FPlatform->InsertedTexts().isEmpty());
    }

    void noWordProcessorPlatform_findsNothingRunning()
    {
        TNoWordProcessorPlatform platform;
        TWordProcessors sender(
            platform, [this](const QString& text) { FMessages.append(text); }, 2010);
        QVERIFY(!sender.CheckHwpRunning());
        QVERIFY(!sender.AttachToWord());
        // One message from each check: a platform without word processors looks to the user like
        // programs that are not running.
        QCOMPARE(FMessages.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_wordprocessors)
#include "tst_wordprocessors.moc"
