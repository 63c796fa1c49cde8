// The hand-over to HWP as the program makes it (text on the clipboard, HWP's main window found
// by its class, the paste command sent), against a fake HWP in its own process.

#include "exchange/win32/win32clipboard.h"
#include "exchange/win32/win32window.h"

#include "win32testsupport.h"

#include <windows.h>

#include <thread>

using namespace std::chrono_literals;

namespace
{

const std::u16string HwpClass = u"HwpApp : 8.0";
constexpr std::uint32_t PasteMessage = WM_COMMAND;
constexpr std::uintptr_t PasteWParam = 99488;
constexpr auto PasteTimeout = 5000ms;

// A fake HWP running with its main window, pasting into its own file.
class TRunningHwp
{
public:
    explicit TRunningHwp(const std::u16string& options = u"")
        : FPasted(u"pasted"), FProcess(u"fakehwp.exe", Quoted(HwpClass) + u" " +
                                                           Quoted(FPasted.Path()) + u" " + options)
    {
        CHECK(WaitFor([this] { return Win32::FindTopLevelWindow(HwpClass).has_value(); }));
        FWindow = *Win32::FindTopLevelWindow(HwpClass);
    }

    Win32::TWindowHandle Window() const { return FWindow; }
    std::string Pasted() const { return FPasted.Bytes(); }
    void Close()
    {
        PostMessageW(reinterpret_cast<HWND>(FWindow), WM_CLOSE, 0, 0);
        CHECK(FProcess.WaitForExit());
    }

private:
    TScratchFile FPasted;
    TTestProcess FProcess;
    Win32::TWindowHandle FWindow = 0;
};

Win32::TDelivery HandOver(const std::u16string& text)
{
    CHECK(Win32::PutTextOnClipboard(text));
    const auto window = Win32::FindTopLevelWindow(HwpClass);
    CHECK(window);
    return Win32::SendWindowMessage(*window, PasteMessage, PasteWParam, 0, PasteTimeout);
}

void koreanTextWithLineBreaks_arrivesAsItWasSent()
{
    TRunningHwp hwp;
    const std::u16string text = u"태초에 하나님이\r\n천지를 창조하시니라";
    CHECK(HandOver(text) == Win32::TDelivery::Handled);
    CHECK(hwp.Pasted() == Utf16Bytes(text));
}

// A word search hands over one block per translation, each replacing the clipboard at once;
// HWP takes its time over every paste.
void handOversInQuickSuccession_arriveOnceAndInOrder()
{
    TRunningHwp hwp(u"--busy");
    std::u16string expected;
    for (int block = 1; block <= 20; ++block) {
        const std::string number = std::to_string(block);
        std::u16string text = u"<";
        text.append(number.begin(), number.end());
        text += u"> 창 1:1 태초에\r\n";
        CHECK(HandOver(text) == Win32::TDelivery::Handled);
        expected += text;
    }
    CHECK(hwp.Pasted() == Utf16Bytes(expected));
}

// HWP 2002 reads the 8-bit text, which Windows derives in the system's code page.
void eightBitClipboardText_isInTheKoreanCodePage()
{
    CHECK(Win32::PutTextOnClipboard(u"태초에"));
    CHECK(OpenClipboard(nullptr));
    const HANDLE data = GetClipboardData(CF_TEXT);
    const auto* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    const std::string bytes = text ? text : "";
    if (text)
        GlobalUnlock(data);
    CloseClipboard();
    CHECK(bytes == "\xC5\xC2\xC3\xCA\xBF\xA1");
}

// Holds the clipboard open from another thread, as another program would: for the given time,
// or (INFINITE) until the holder goes.
class TClipboardHolder
{
public:
    explicit TClipboardHolder(DWORD milliseconds)
        : FLetGo(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        const HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        FHolder = std::thread([=, this] {
            const bool held = OpenClipboard(nullptr);
            SetEvent(opened);
            if (held) {
                WaitForSingleObject(FLetGo, milliseconds);
                CloseClipboard();
            }
        });
        WaitForSingleObject(opened, INFINITE);
        CloseHandle(opened);
    }
    ~TClipboardHolder()
    {
        SetEvent(FLetGo);
        FHolder.join();
        CloseHandle(FLetGo);
    }

private:
    HANDLE FLetGo;
    std::thread FHolder;
};

// Another program holds the clipboard open only briefly; one that keeps it wins.
void clipboardHeldByAnotherProgram_isWaitedForBriefly()
{
    {
        TClipboardHolder briefly(150);
        CHECK(Win32::PutTextOnClipboard(u"after a moment"));
    }
    TClipboardHolder forGood(INFINITE);
    CHECK(!Win32::PutTextOnClipboard(u"never"));
}

void noHwpRunning_findsNoWindow()
{
    CHECK(!Win32::FindTopLevelWindow(HwpClass));
}

void hwpClosedAfterBeingFound_isReportedGone()
{
    TRunningHwp hwp;
    hwp.Close();
    CHECK(Win32::SendWindowMessage(hwp.Window(), PasteMessage, PasteWParam, 0, PasteTimeout) ==
          Win32::TDelivery::WindowGone);
}

void hungHwp_givesUpAfterTheTimeOut()
{
    TRunningHwp hwp(u"--hang");
    CHECK(Win32::PutTextOnClipboard(u"block"));
    CHECK(Win32::SendWindowMessage(hwp.Window(), PasteMessage, PasteWParam, 0, 300ms) ==
          Win32::TDelivery::TimedOut);
    CHECK(hwp.Pasted().empty());
}

} // namespace

int main()
{
    return RunTestCases({
        {"koreanTextWithLineBreaks_arrivesAsItWasSent",
         koreanTextWithLineBreaks_arrivesAsItWasSent},
        {"handOversInQuickSuccession_arriveOnceAndInOrder",
         handOversInQuickSuccession_arriveOnceAndInOrder},
        {"eightBitClipboardText_isInTheKoreanCodePage",
         eightBitClipboardText_isInTheKoreanCodePage},
        {"clipboardHeldByAnotherProgram_isWaitedForBriefly",
         clipboardHeldByAnotherProgram_isWaitedForBriefly},
        {"noHwpRunning_findsNoWindow", noHwpRunning_findsNoWindow},
        {"hwpClosedAfterBeingFound_isReportedGone", hwpClosedAfterBeingFound_isReportedGone},
        {"hungHwp_givesUpAfterTheTimeOut", hungHwp_givesUpAfterTheTimeOut},
    });
}
