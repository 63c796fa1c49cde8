#pragma once

// What the Win32 tests share: a small harness (there is no Qt for Windows here), the fake word
// processors as separate processes, and the files they write.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// A failed check ends its case; the harness prints where and goes on with the next case.
class TCheckFailed final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition))                                                                          \
            throw TCheckFailed(std::string(__FILE__) + ":" + std::to_string(__LINE__) +            \
                               ": " #condition);                                                   \
    } while (false)

using TTestCase = std::pair<const char*, std::function<void()>>;

// Runs every case and prints its result; the exit code for the test program.
int RunTestCases(std::initializer_list<TTestCase> cases);

// Polls until the condition holds; false when it still fails after the time-out.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(20));

// A program of the tests folder, started from beside the test program, ended when the object
// goes (unless it has ended itself).
class TTestProcess
{
public:
    TTestProcess(const std::u16string& program, const std::u16string& arguments);
    ~TTestProcess();
    TTestProcess(const TTestProcess&) = delete;
    TTestProcess& operator=(const TTestProcess&) = delete;

    unsigned long ThreadId() const { return FThreadId; }
    // Waits for the process to end by itself; false when it is still running after the time.
    bool WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Ends it at once, as a crash would.
    void Kill();

private:
    void* FProcess = nullptr;
    unsigned long FThreadId = 0;
};

// A file in the temporary folder that no other case uses, removed when the object goes.
class TScratchFile
{
public:
    explicit TScratchFile(const std::u16string& stem);
    ~TScratchFile();
    TScratchFile(const TScratchFile&) = delete;
    TScratchFile& operator=(const TScratchFile&) = delete;

    const std::u16string& Path() const { return FPath; }
    // The file's bytes; empty when it does not exist.
    std::string Bytes() const;

private:
    std::u16string FPath;
};

// The text as UTF-16LE bytes, as the fakes write it.
std::string Utf16Bytes(const std::u16string& text);
// A program argument in quotes, for a path with spaces.
std::u16string Quoted(const std::u16string& text);
