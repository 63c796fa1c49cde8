// A stand-in for HWP: a hidden main window of the class named on the command line that, on
// HWP's paste command, appends the clipboard's text (UTF-16LE, as it stands) to a file.
// Usage: fakehwp CLASS OUTPUT-FILE [--hang | --busy]
// With --hang it creates its window and then never pumps a message, as a hung HWP; with
// --busy it takes a while over every paste before it reads the clipboard. The output file
// exists as soon as the window can be found, so that a caller knows when HWP is up.

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace
{

constexpr WPARAM PasteCommand = 99488; // WM_COMMAND: high word 1, low word 33952
const wchar_t* OutputPath = nullptr;
DWORD PasteDelayMilliseconds = 0;

void AppendClipboardText(HWND window)
{
    if (!OpenClipboard(window))
        return;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            if (FILE* file = _wfopen(OutputPath, L"ab")) {
                std::fwrite(text, sizeof(wchar_t), std::wcslen(text), file);
                std::fclose(file);
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && wParam == PasteCommand && lParam == 0) {
        Sleep(PasteDelayMilliseconds);
        AppendClipboardText(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 2;
    OutputPath = argv[2];
    const wchar_t* option = argc > 3 ? argv[3] : L"";
    if (std::wcscmp(option, L"--busy") == 0)
        PasteDelayMilliseconds = 30;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = argv[1];
    if (!RegisterClassW(&windowClass))
        return 1;
    if (!CreateWindowExW(0, argv[1], L"fake HWP", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         400, 300, nullptr, nullptr, windowClass.hInstance, nullptr))
        return 1;
    if (FILE* file = _wfopen(OutputPath, L"ab"))
        std::fclose(file);
    if (std::wcscmp(option, L"--hang") == 0)
        Sleep(INFINITE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
