/*
 * Runs the test cases and gives them their surroundings: child processes started from the test
 * program's own folder, scratch files and byte-exact text. A case fails by throwing, which
 * RunTestCases turns into a FAIL line and a non-zero exit code. TTestProcess owns its process
 * handle and ends the child in its destructor; TScratchFile deletes its file both when made and
 * when destroyed.
 */
#include "win32testsupport.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace
{

const wchar_t* Wide(const std::u16string& text)
{
    // Both character types are 16 bits wide on Windows. The pointer lasts only as long as the
    // string passed in.
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

std::u16string FolderOfThisProgram()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::u16string folder(reinterpret_cast<const char16_t*>(path), length);
    // The separator stays, so a file name can be appended directly: "C:\t\a.exe" gives "C:\t\".
    return folder.substr(0, folder.find_last_of(u"\\/") + 1);
}

} // namespace

int RunTestCases(std::initializer_list<TTestCase> cases)
{
    int failed = 0;
    for (const auto& [name, run] : cases) {
        try {
            run();
            std::printf("PASS   %s\n", name);
        } catch (const std::exception& error) {
            ++failed;
            std::printf("FAIL!  %s\n       %s\n", name, error.what());
        }
        // Written out after each case, so that a later crash or hang cannot swallow results
        // already printed.
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", int(cases.size()) - failed, failed);
    return failed == 0 ? 0 : 1;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // The deadline is looked at only after a failed try, so the condition is tested at least
        // once.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TTestProcess::TTestProcess(const std::u16string& program, const std::u16string& arguments)
{
    const std::u16string path = FolderOfThisProgram() + program;
    // Not const, because CreateProcessW may write into the command line buffer.
    std::u16string commandLine = Quoted(path) + u" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(Wide(path), reinterpret_cast<wchar_t*>(commandLine.data()), nullptr,
                        nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        throw TCheckFailed("cannot start a program of the tests");
    CloseHandle(started.hThread);
    FProcess = started.hProcess;
    FThreadId = started.dwThreadId;
}

TTestProcess::~TTestProcess()
{
    Kill();
    CloseHandle(FProcess);
}

bool TTestProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    return WaitForSingleObject(FProcess, DWORD(timeout.count())) == WAIT_OBJECT_0;
}

void TTestProcess::Kill()
{
    if (WaitForSingleObject(FProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(FProcess, 1);
        // TerminateProcess only starts the ending; after this wait the child can write no more to
        // its files.
        WaitForSingleObject(FProcess, INFINITE);
    }
}

TScratchFile::TScratchFile(const std::u16string& stem)
{
    wchar_t folder[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    const std::string processId = std::to_string(GetCurrentProcessId());
    FPath = std::u16string(reinterpret_cast<const char16_t*>(folder), length) + stem + u"-" +
            std::u16string(processId.begin(), processId.end()) + u".txt";
    // The same stem gives the same path throughout one process, so a leftover file must not reach
    // the next case.
    DeleteFileW(Wide(FPath));
}

TScratchFile::~TScratchFile()
{
    DeleteFileW(Wide(FPath));
}

std::string TScratchFile::Bytes() const
{
    std::ifstream file(Wide(FPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Utf16Bytes(const std::u16string& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

std::u16string Quoted(const std::u16string& text)
{
    return u"\"" + text + u"\"";
}
