// "MS Word로" into a real LibreOffice Writer: an office of this test's own, reached the way the
// user's office is, on a pipe it does not listen on until asked.

#include "testoffice.h"

#include "app/widgets/fsarovel.h"
#include "exchange/libreoffice/officeprocesses.h"
#include "support/datafolder.h"
#include "support/fakewordprocessors.h"
#include "support/widgets/controls.h"
#include "support/widgets/typetext.h"
#include "support/widgets/windowfixture.h"
#include "wordsearch/widgets/wordsmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using css::text::XTextDocument;
using css::uno::Reference;

namespace
{

constexpr uid_t NobodyId = 65534;

// A window with only 개역한글판 ticked in the lookup and the word search, sending to Word.
struct TSendingWindow {
    TWindowFixture fixture;
    TfrmSarovel* w = nullptr;

    bool Start()
    {
        const QString dir = QFileInfo(fixture.SettingsPath()).absolutePath() + u'/';
        if (!PlaceBundledFiles(dir, BundledFileNames(), TDataFolder::TMode::Link))
            return false;
        fixture.Write(u"윈도우"_s, u"최종"_s, u"성경절찾기"_s);
        for (const QString& section : {u"성경절찾기"_s, u"성구찾기"_s}) {
            for (const QString& key : {u"바른성경"_s, u"바른국한문"_s})
                fixture.Write(section, key, u"0"_s);
            fixture.Write(section, u"개역한글판"_s, u"1"_s);
        }
        w = fixture.Start();
        if (!w)
            return false;
        Control<QCheckBox>(w, "cbWordToMSWord")->setChecked(true);
        return true;
    }

    // A lookup, then a word search, as the user types them.
    void LookUpAndSearch() const
    {
        w->EnterMode(TMode::ClaS);
        auto* reference = Control<QLineEdit>(w, "edClaSWord");
        reference->clear();
        TypeText(reference, u"롬 8:1-3"_s);
        QTest::keyClick(reference, Qt::Key_Return);

        w->EnterMode(TMode::WordS);
        Control<QCheckBox>(w, "cbWordToMSWord")->setChecked(true);
        auto* word = Control<QLineEdit>(w, "edWordSWord1");
        word->clear();
        TypeText(word, u"아바"_s);
        QTest::keyClick(word, Qt::Key_Return);
        auto* mode = Control<TWordSMode>(w, "WordSMode");
        QVERIFY(QTest::qWaitFor([mode] { return !mode->Searching(); }, 20000));
        QTest::qWait(20); // the gathered texts go from the event loop
    }
};

// The paragraphs Writer holds after the texts were inserted at the end of what was typed.
QStringList ParagraphsAfter(const QString& typed, const QStringList& inserted)
{
    return QString(typed + inserted.join(QString())).split(u'\n');
}

} // namespace

class tst_writer : public QObject
{
    Q_OBJECT

    TTestOffice FOffice;
    QStringList FMessages;

    TWordProcessors Sender(TWordProcessorPlatform& platform)
    {
        return {platform, [this](const QString& text) { FMessages.append(text); }, 2010};
    }

private slots:
    void initTestCase() { QVERIFY(FOffice.Start()); }
    void init() { FMessages.clear(); }
    void cleanup() { FOffice.CloseDocuments(); }
    void cleanupTestCase() { FOffice.Stop(); }

    // What the fake Word receives from a lookup and a word search lands in the document in
    // the same order, after the text already there, each line end a paragraph of its own.
    void lookupAndSearch_landAtTheCursorAsParagraphs()
    {
        TSendingWindow window;
        QVERIFY(window.Start());
        auto fake = std::make_unique<TFakeWordProcessors>([] { return QString(); });
        TFakeWordProcessors* recorder = fake.get();
        recorder->RunWord();
        window.w->UseWordProcessorPlatform(std::move(fake));
        window.LookUpAndSearch();
        const QStringList sent = recorder->InsertedTexts();
        QVERIFY(sent.size() > 2);

        const Reference<XTextDocument> document = FOffice.NewTextDocument();
        TTestOffice::Type(document, u"앞에 쓴 글 "_s);
        window.w->UseWordProcessorPlatform(
            std::make_unique<TLibreOfficePlatform>(FOffice.ReachOnNewPipe()));
        window.LookUpAndSearch();

        QCOMPARE(window.fixture.Messages, QStringList());
        QCOMPARE(TTestOffice::Paragraphs(document), ParagraphsAfter(u"앞에 쓴 글 "_s, sent));
    }

    // Without an office (or with one that did not take the pipe in time) nothing is sent and
    // the message says where the text would go.
    void noOffice_notRunningMessage()
    {
        int asked = 0;
        TLibreOfficePlatform platform({FOffice.UnusedPipeName(), [&asked](const QString&) {
                                           ++asked;
                                           return false;
                                       }});
        TWordProcessors sender = Sender(platform);
        QVERIFY(!sender.AttachToWord());
        QCOMPARE(asked, 1);
        QCOMPARE(FMessages, QStringList{platform.WordTexts().notRunning});
        QVERIFY(FMessages.first().contains(u"LibreOffice Writer"_s));
    }

    // A pipe another user has put where ours would be may catch what is sent: it is refused,
    // and the office is not asked to listen there either. The message says so, not that no
    // document is open.
    void pipeOfAnotherUser_refused()
    {
        FOffice.NewTextDocument();
        const QString pipe = FOffice.UnusedPipeName();
        QFile squatter(PipeSocketPath(pipe));
        QVERIFY(squatter.open(QIODevice::WriteOnly));
        squatter.close();
        const bool givenAway =
            ::chown(QFile::encodeName(squatter.fileName()).constData(), NobodyId, NobodyId) == 0;
        int asked = 0;
        TLibreOfficePlatform platform({pipe, [&asked](const QString&) {
                                           ++asked;
                                           return true;
                                       }});
        TWordProcessors sender = Sender(platform);
        const bool attached = sender.AttachToWord();
        squatter.remove();
        if (!givenAway)
            QSKIP("only root can give a file to another user");
        QVERIFY(!attached);
        QCOMPARE(asked, 0);
        QCOMPARE(FMessages,
                 QStringList{u"MS Word로 보내기 위해서는 LibreOffice Writer에 연결해야 하는데, "
                             u"연결 통로 %1을(를) 다른 사용자(nobody)가 차지하고 있습니다."_s.arg(
                                 squatter.fileName())});
    }

    // A file of ours at the pipe's socket path that the office cannot replace with its socket
    // takes no connection: the message names it, with a document open.
    void pipeThatTakesNoConnection_namedInTheMessage()
    {
        FOffice.NewTextDocument();
        TOfficeReach reach = FOffice.ReachOnNewPipe();
        const QString socket = PipeSocketPath(reach.pipeName);
        QVERIFY(QDir().mkdir(socket));
        TLibreOfficePlatform platform(reach);
        TWordProcessors sender = Sender(platform);
        const bool attached = sender.AttachToWord();
        QDir().rmdir(socket);
        QVERIFY(!attached);
        QCOMPARE(FMessages,
                 QStringList{u"MS Word로 보내기 위해서는 LibreOffice Writer에 연결해야 하는데, "
                             u"연결 통로 %1이(가) 연결을 받지 않습니다."_s.arg(socket)});
    }

    // A document closed after the attach ends the sending silently; the next attach, with no
    // text document open, gives the message.
    void documentClosedAfterAttach_silentEnd()
    {
        FOffice.NewTextDocument();
        TLibreOfficePlatform platform(FOffice.ReachOnNewPipe());
        TWordProcessors sender = Sender(platform);
        QVERIFY(sender.AttachToWord());
        FOffice.CloseDocuments();
        QVERIFY_THROWS_EXCEPTION(AutomationError,
                                 TWordProcessors::WordInsert(sender.WordBasic(), u"창"_s));
        QCOMPARE(FMessages, QStringList());
        QVERIFY(!sender.AttachToWord());
        QCOMPARE(FMessages, QStringList{platform.WordTexts().notRunning});
    }

    // A document closed in the middle of a run fails the insert after the one that found it
    // closed, and the run ends there.
    void documentClosedDuringRun_nextInsertFails()
    {
        FOffice.NewTextDocument();
        TLibreOfficePlatform platform(FOffice.ReachOnNewPipe());
        TWordProcessors sender = Sender(platform);
        QVERIFY(sender.AttachToWord());
        TWordProcessors::WordInsert(sender.WordBasic(), u"첫 줄\n"_s);
        FOffice.CloseDocuments();
        TWordProcessors::WordInsert(sender.WordBasic(), u"둘째 줄\n"_s); // gathered
        QTest::qWait(20); // the gathered text goes, and fails
        QVERIFY_THROWS_EXCEPTION(AutomationError,
                                 TWordProcessors::WordInsert(sender.WordBasic(), u"셋째 줄\n"_s));
        QCOMPARE(FMessages, QStringList());
    }

    // An office killed in the middle of a run loses the texts gathered since the last that
    // went in: the flush fails, the texts taken are those before, and nothing goes after.
    void killedOffice_gatheredTextsAreNotCounted()
    {
        TTestOffice office;
        QVERIFY(office.Start());
        office.NewTextDocument();
        TLibreOfficePlatform platform(office.ReachOnNewPipe());
        const TAutomationRef writer = platform.AttachWordProcessor();
        QVERIFY(writer);
        writer->Insert(u"첫 줄\n"_s);   // goes at once
        writer->Insert(u"둘째 줄\n"_s); // gathered
        office.Kill();
        QVERIFY_THROWS_EXCEPTION(AutomationError, writer->Flush());
        QCOMPARE(writer->TakenTexts(), 1);
        QVERIFY_THROWS_EXCEPTION(AutomationError, writer->Insert(u"셋째 줄\n"_s));
        QCOMPARE(writer->TakenTexts(), 1);
    }

    // A word search whose office is killed once the run has attached says that it stopped,
    // and counts no verse.
    void killedOffice_wordSearchSaysItStopped()
    {
        TTestOffice office;
        QVERIFY(office.Start());
        office.NewTextDocument();
        TSendingWindow window;
        QVERIFY(window.Start());
        window.w->UseWordProcessorPlatform(
            std::make_unique<TLibreOfficePlatform>(office.ReachOnNewPipe()));
        window.w->EnterMode(TMode::WordS);
        Control<QCheckBox>(window.w, "cbWordToMSWord")->setChecked(true);
        auto* word = Control<QLineEdit>(window.w, "edWordSWord1");
        word->clear();
        TypeText(word, u"아바"_s);
        // The run has attached and its scan runs; its hits are sent once the event loop
        // hears that the scan has ended.
        QTest::keyClick(word, Qt::Key_Return);
        auto* mode = Control<TWordSMode>(window.w, "WordSMode");
        QVERIFY(mode->Searching());
        office.Kill();
        QVERIFY(QTest::qWaitFor([mode] { return !mode->Searching(); }, 20000));
        QCOMPARE(window.w->StatusText(), u"\"아바\" : 총 0 절 (보내지 못해 중단됨)"_s);
        QCOMPARE(window.fixture.Messages, QStringList());
    }

    // The user's office, started from the menu on the default profile of the user's HOME, is
    // asked through the program's own soffice call; an office of its own profile never is.
    void userOffice_askedThroughSoffice()
    {
        const std::optional<TRunningOffice> before = FindUserOffice();
        QVERIFY(!before || before->pid != FOffice.OfficePid());

        TTestOffice user;
        QVERIFY(user.Start(TTestOffice::TShown::Headless, TTestOffice::TProfile::DefaultOfHome));
        const QByteArray home = qgetenv("HOME");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", user.Home().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        const std::optional<TRunningOffice> office = FindUserOffice();
        const Reference<XTextDocument> document = user.NewTextDocument();
        TOfficeReach reach = UserOfficeReach();
        reach.pipeName = user.UnusedPipeName();
        TLibreOfficePlatform platform(reach);
        const TAutomationRef attached = platform.AttachWordProcessor();
        qputenv("HOME", home);
        if (!configHome.isNull())
            qputenv("XDG_CONFIG_HOME", configHome);

        QVERIFY(office);
        QCOMPARE(office->pid, user.OfficePid());
        QVERIFY(attached);
        attached->Insert(u"창 1:1\n"_s);
        QCOMPARE(TTestOffice::Paragraphs(document), (QStringList{u"창 1:1"_s, QString()}));
    }

    // An office that stops answering costs the command a few seconds, not the window.
    void hungOffice_attachGivesUp()
    {
        const Reference<XTextDocument> document = FOffice.NewTextDocument();
        TLibreOfficePlatform platform(FOffice.ReachOnNewPipe());
        TWordProcessors sender = Sender(platform);
        QVERIFY(sender.AttachToWord());
        FOffice.Freeze();
        const bool attached = sender.AttachToWord();
        FOffice.Thaw();
        QVERIFY(!attached);
        QCOMPARE(FMessages, QStringList{platform.WordTexts().notRunning});
    }
};

QTEST_MAIN(tst_writer)
#include "tst_writer.moc"
