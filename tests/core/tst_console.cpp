/*
 * Checks how a console is prepared for colours, how long text is cut for it, and what srvl really
 * shows on one. The set-up test hands the calls of a TFakeConsole to SetUpConsole and
 * RestoreConsole and looks at the modes they set. The last test starts srvl.exe on a fresh Windows
 * console, waits, and reads back the screen, the code page and the mode to compare with those
 * sampled before the launch. Outside Windows it is skipped.
 */
#include "cli/consolesetup.h"

#include "support/srvlprocess.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <vector>

#ifdef Q_OS_WIN
#include "base/windowsapi.h"
#endif

using namespace Qt::StringLiterals;

namespace
{

// A console as GetConsoleMode and SetConsoleMode see it: absent (a pipe or a file), or one with
// a mode that takes the flags it knows.
struct TFakeConsole {
    // Empty means there is no console. Otherwise this is the current mode, so a query after
    // setMode sees what was really kept.
    std::optional<quint32> mode;
    bool refusesVirtualTerminal = false; // before Windows 10: SetConsoleMode fails
    bool dropsVirtualTerminal = false;   // takes the mode but not the flag
    // Accepted requests in order, recorded as asked for even when the flag is then dropped. A
    // refused call leaves no entry.
    std::vector<quint32> modesSet;

    // The returned calls hold a pointer to this object, so it must stay in place while they are in
    // use.
    TConsoleModeCalls Calls()
    {
        return {.mode = [this] { return mode; },
                .setMode =
                    [this](quint32 wanted) {
                        if (refusesVirtualTerminal && (wanted & VirtualTerminalProcessing))
                            return false;
                        modesSet.push_back(wanted);
                        // With the flag dropped, a request for 0x0003 plus
                        // VirtualTerminalProcessing succeeds yet leaves 0x0003. The call still
                        // returns true, so the loss shows only when the mode is read back.
                        mode = dropsVirtualTerminal ? wanted & ~VirtualTerminalProcessing : wanted;
                        return true;
                    }};
    }
};

// What a console starts with: processed output and wrapping at the end of a line.
constexpr quint32 PlainMode = 0x0003;

#ifdef Q_OS_WIN

struct TConsoleRun {
    QString screen; // the console's lines, trailing blanks cut
    UINT codePageBefore = 0, codePageAfter = 0;
    DWORD modeBefore = 0, modeAfter = 0;
};

bool RunsUnderWine()
{
    // Wine's ntdll exports this function and the one in Windows does not.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// CONOUT$ names the screen of the attached console even when standard output is redirected. Read
// access is for ScreenText, and the inheritable attribute lets the child process use the same
// handle.
HANDLE OpenConsoleOutput()
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherited, OPEN_EXISTING, 0, nullptr);
}

QString ScreenText(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info))
        return {};
    const int width = info.dwSize.X;
    std::vector<wchar_t> cells(size_t(width) * info.dwSize.Y);
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, cells.data(), DWORD(cells.size()), {0, 0}, &read);
    QStringList lines;
    // The cells arrive as one run without line breaks, so it is cut at the buffer width: with a
    // width of 80, 200 characters give pieces of 80, 80 and 40.
    for (DWORD at = 0; at < read; at += width) {
        QString line =
            QString::fromWCharArray(cells.data() + at, std::min<DWORD>(width, read - at));
        // Unused cells read as spaces, so a space printed at the end of a line is lost with the
        // padding.
        while (line.endsWith(u' '))
            line.chop(1);
        lines << line;
    }
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

// srvl with its standard output and standard error on a console of this test's own, which
// starts with the Korean code page 949 as on a Korean Windows; none when no console could be
// made.
std::optional<TConsoleRun> RunSrvlOnConsole(const TDataFolder& folder, const QStringList& arguments)
{
    // A process can be attached to one console at a time, so AllocConsole would fail while an
    // earlier one is still attached.
    FreeConsole();
    if (!AllocConsole())
        return std::nullopt;
    const auto freeConsole = qScopeGuard([] { FreeConsole(); });
    SetConsoleOutputCP(949);
    const HANDLE console = OpenConsoleOutput();
    if (console == INVALID_HANDLE_VALUE)
        return std::nullopt;
    // Guards run in reverse order: the handle is closed first, then the console is freed, on each
    // return below.
    const auto closeConsole = qScopeGuard([console] { CloseHandle(console); });
    TConsoleRun run;
    run.codePageBefore = GetConsoleOutputCP();
    GetConsoleMode(console, &run.modeBefore);

    // Path() must end in a separator, as the program name is appended directly. The quotes keep an
    // argument such as 요 3:16 in one piece; quotes inside an argument are not escaped, so callers
    // must not pass them.
    QString commandLine = u'"' + QDir::toNativeSeparators(folder.Path() + u"srvl.exe"_s) + u'"';
    for (const QString& argument : arguments)
        commandLine += u" \""_s + argument + u'"';
    // CreateProcessW may write to its command line, so it needs a buffer that can be changed.
    std::wstring command = commandLine.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three handles below are ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = console;
    startup.hStdError = console;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return std::nullopt;
    // Waits up to 120000 ms, two minutes, because the screen and the state after the run are read
    // next.
    WaitForSingleObject(process.hProcess, 120000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // Has to happen before returning, as the guards then close the handle and free the console.
    run.screen = ScreenText(console);
    run.codePageAfter = GetConsoleOutputCP();
    GetConsoleMode(console, &run.modeAfter);
    return run;
}

#endif

} // namespace

class tst_console : public TSrvlTestCase
{
    Q_OBJECT
private slots:
    // Colours only where the console obeys escape sequences; a mode srvl changed is put back.
    void setUp_data()
    {
        QTest::addColumn<std::optional<quint32>>("mode");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("drops");
        QTest::addColumn<bool>("console");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<std::optional<quint32>>("restored");
        const std::optional<quint32> none;
        QTest::newRow("a pipe or a file") << none << false << false << false << false << none;
        // The flag is already on, so no mode is changed and there is none to restore.
        QTest::newRow("a console that shows colours already")
            << std::optional(PlainMode | VirtualTerminalProcessing) << false << false << true
            << true << none;
        QTest::newRow("a console that lets them be switched on")
            << std::optional(PlainMode) << false << false << true << true
            << std::optional(PlainMode);
        // The refused call changed nothing, so again there is nothing to restore.
        QTest::newRow("a console before Windows 10 refuses them")
            << std::optional(PlainMode) << true << false << true << false << none;
        // No colours, but the console did accept a mode, so the old one is still due to be
        // restored.
        QTest::newRow("a console that takes the mode without the flag")
            << std::optional(PlainMode) << false << true << true << false
            << std::optional(PlainMode);
    }
    void setUp()
    {
        QFETCH(std::optional<quint32>, mode);
        QFETCH(bool, refuses);
        QFETCH(bool, drops);
        TFakeConsole fake{.mode = mode,
                          .refusesVirtualTerminal = refuses,
                          .dropsVirtualTerminal = drops,
                          .modesSet = {}};
        TConsoleSetup setup = SetUpConsole(fake.Calls());
        QTEST(setup.console, "console");
        QTEST(setup.colours, "colours");
        QTEST(setup.modeToRestore, "restored");

        // Forgets the modes set during set-up, so that the check below counts restoring alone.
        fake.modesSet.clear();
        RestoreConsole(setup, fake.Calls());
        // The second call must do nothing: one entry at most is expected in modesSet.
        RestoreConsole(setup, fake.Calls());
        QFETCH(std::optional<quint32>, restored);
        QCOMPARE(fake.modesSet, restored ? std::vector{*restored} : std::vector<quint32>());
        // Whatever the console did with the request, it ends in the mode it began with.
        QCOMPARE(fake.mode, mode);
    }

    void chunkLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("length");
        // Lengths count UTF-16 units, and this character takes two, D869 and DEA5.
        const QString pair = u"\U0002A6A5"_s; // a CJK character beyond the first 65,536
        QTest::newRow("shorter than the limit") << u"요한복음"_s << 8 << 4;
        QTest::newRow("as long as the limit") << u"요한복음"_s << 4 << 4;
        QTest::newRow("longer: cut at the limit") << u"요한복음"_s << 3 << 3;
        // Three units would end between the halves of the pair, so the chunk stops at 2. In the
        // next row the pair fills units 2 and 3, and the cut at 3 is allowed.
        QTest::newRow("a pair across the limit stays whole")
            << u"요한"_s + pair + u"복음"_s << 3 << 2;
        QTest::newRow("a pair just before the limit") << u"요"_s + pair + u"한"_s << 3 << 3;
        QTest::newRow("a pair at the end within the limit") << u"요"_s + pair << 3 << 3;
        // The unit after D869 is an ordinary character, so nothing would be split and the limit of
        // 2 stands.
        QTest::newRow("a lone first half is no pair") << u"요\xD869한"_s << 2 << 2;
    }
    void chunkLength()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QTEST(int(ConsoleChunkLength(text, limit)), "length");
    }

    // On a real console Hangul arrives as characters and colours as colours, whatever the
    // console's code page, which srvl leaves as it found it, and its mode too.
    void console_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a verse looked up")
            << QStringList{u"lookup"_s, u"--versions=개역"_s, u"요 3:16"_s}
            << u"(요 3:16, 개역) 『하나님이 세상을 이처럼 사랑하사"_s;
        QTest::newRow("a search, coloured")
            << QStringList{u"search"_s, u"--versions=개역"_s, u"--color=always"_s,
                           u"--range=요-요"_s, u"독생자를"_s}
            << u"독생자를"_s;
        // Seen on the screen because RunSrvlOnConsole points standard error at the same console.
        QTest::newRow("a message on standard error")
            << QStringList{u"lookup"_s, u"--versions=개역"_s, u"Gen 1:1"_s}
            << u"성경 책명을 잘못 입력하셨습니다."_s;
    }
    void console()
    {
#ifdef Q_OS_WIN
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        const std::optional<TConsoleRun> run = RunSrvlOnConsole(FFolder, arguments);
        if (!run)
            QSKIP("no console could be made here");
        QVERIFY2(run->screen.contains(shown), qPrintable(run->screen));
        QCOMPARE(run->codePageAfter, run->codePageBefore);
        // Makes sure the run really began with 949; otherwise equal code pages before and after
        // would prove little.
        QCOMPARE(run->codePageBefore, 949u);
        QCOMPARE(run->modeAfter, run->modeBefore);
        // Applies to the next check, so it must stay directly before it. The first argument has to
        // match the row name in console_data.
        if (RunsUnderWine())
            QEXPECT_FAIL("a search, coloured",
                         "wine's console takes the colour mode but shows escape sequences as text",
                         Continue);
        // Either text on the screen means that a colour sequence was printed as characters and not
        // obeyed.
        QVERIFY2(!run->screen.contains(u"[01;31m"_s) && !run->screen.contains(u"^["_s),
                 qPrintable(run->screen));
#else
        QSKIP("a Windows console");
#endif
    }
};

QTEST_GUILESS_MAIN(tst_console)
#include "tst_console.moc"
