#include "win32clipboard.h"

#include "widetext.h"

#include <windows.h>

#include <cstring>

namespace Win32
{

namespace
{

// The clipboard's owner: SetClipboardData fails while the clipboard is opened without a
// window. A hidden message-only window of the calling thread, kept for the thread's life.
class TClipboardOwner
{
public:
    TClipboardOwner()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = ClassName;
        RegisterClassW(&windowClass); // fails harmlessly when another thread registered it
        FWindow = CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    }
    ~TClipboardOwner()
    {
        if (FWindow)
            DestroyWindow(FWindow);
    }
    TClipboardOwner(const TClipboardOwner&) = delete;
    TClipboardOwner& operator=(const TClipboardOwner&) = delete;

    HWND Window() const { return FWindow; }

private:
    static constexpr const wchar_t* ClassName = L"SarovelClipboardOwner";
    HWND FWindow = nullptr;
};

// Another program holds the clipboard only while it reads or writes it.
constexpr int OpenAttempts = 20;
constexpr DWORD OpenRetryMilliseconds = 25;

bool OpenClipboardSoon(HWND owner)
{
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(OpenRetryMilliseconds);
    }
    return false;
}

HGLOBAL CopyToGlobalMemory(const std::u16string& text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return nullptr;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    return memory;
}

} // namespace

bool PutTextOnClipboard(const std::u16string& text)
{
    thread_local TClipboardOwner owner;
    if (!owner.Window() || !OpenClipboardSoon(owner.Window()))
        return false;
    bool placed = false;
    if (EmptyClipboard()) {
        if (const HGLOBAL memory = CopyToGlobalMemory(text)) {
            // Once placed, the memory belongs to the clipboard.
            placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            if (!placed)
                GlobalFree(memory);
        }
    }
    CloseClipboard();
    return placed;
}

} // namespace Win32
