// Holds a file as Windows holds the DLL of a running program: open, with others allowed to read
// it but neither to write nor to delete it, until the release file exists.
// Usage: fileholder FILE READY-FILE RELEASE-FILE
// READY-FILE is created once FILE is held, so that a caller knows when to go on; the holder lets
// go when RELEASE-FILE appears, or after five minutes.

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 4)
        return 2;
    const HANDLE held = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return 1;
    if (FILE* ready = _wfopen(argv[2], L"wb"))
        std::fclose(ready);
    for (int waited = 0; waited < 3000; ++waited) {
        if (GetFileAttributesW(argv[3]) != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(100);
    }
    CloseHandle(held);
    return 0;
}
