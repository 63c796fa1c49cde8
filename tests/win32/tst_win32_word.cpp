// The hand-over to MS Word as the program makes it (the running "Word.Basic" attached, or the
// one the running "Word.Application" gives, Insert called by name with the text), against a
// fake Word in its own process.

#include "exchange/win32/win32automation.h"

#include "win32testsupport.h"

#include <windows.h>

namespace
{

// The program's own name for Word's method: the fake's object knows only "Insert", so a wrong
// name fails every case.
const std::u16string& Insert = Win32::WordInsertMethod;

// What the fake Word registers: its "Word.Basic" as older Words do, or only its
// "Word.Application", as newer ones may.
enum class TWordKind { WordBasic, ApplicationOnly };
constexpr TWordKind EveryWordKind[] = {TWordKind::WordBasic, TWordKind::ApplicationOnly};

std::u16string KindOption(TWordKind kind)
{
    return kind == TWordKind::ApplicationOnly ? u" --application" : u"";
}

// A fake Word running with its object registered, inserting into its own file.
class TRunningWord
{
public:
    explicit TRunningWord(TWordKind kind = TWordKind::WordBasic,
                          const std::u16string& options = u"")
        : FInserted(u"inserted"),
          FProcess(u"fakeword.exe", Quoted(FInserted.Path()) + KindOption(kind) + u" " + options)
    {
        CHECK(WaitFor([this] {
            FWordBasic = Win32::AttachToRunningWordBasic();
            return FWordBasic != nullptr;
        }));
    }
    ~TRunningWord()
    {
        FWordBasic.reset();
        PostThreadMessageW(FProcess.ThreadId(), WM_QUIT, 0, 0);
        FProcess.WaitForExit();
    }

    Win32::TDispatchObject& WordBasic() const { return *FWordBasic; }
    std::string Inserted() const { return FInserted.Bytes(); }
    void Crash() { FProcess.Kill(); }

private:
    TScratchFile FInserted;
    TTestProcess FProcess;
    std::shared_ptr<Win32::TDispatchObject> FWordBasic;
};

// The code of the failure the call throws; 0 when it does not throw.
long FailureOf(Win32::TDispatchObject& object, const std::u16string& method,
               std::u16string* description = nullptr)
{
    try {
        object.CallMethod(method, u"text");
    } catch (const Win32::TAutomationFailure& failure) {
        if (description)
            *description = failure.Description();
        return failure.Code();
    }
    return 0;
}

// Neither "Word.Basic" nor "Word.Application" runs (the fake's identifiers stay registered
// from earlier runs, as an installed Word's do).
void noWordRunning_attachesNothing()
{
    CHECK(!Win32::AttachToRunningWordBasic());
    CHECK(!Win32::AttachToRunningObject(u"Sarovel.NoSuchProgram"));
}

// A word search inserts one text per hit, one call after another.
void insertedTexts_arriveAsTheyWereSentAndInOrder()
{
    for (const TWordKind kind : EveryWordKind) {
        TRunningWord word(kind);
        std::u16string expected = u"태초에 하나님이\r\n천지를 창조하시니라";
        word.WordBasic().CallMethod(Insert, expected);
        for (char16_t block = u'A'; block < u'A' + 20; ++block) {
            const std::u16string text = u"(창 1:1) " + std::u16string(1, block) + u"\r\n\r\n";
            word.WordBasic().CallMethod(Insert, text);
            expected += text;
        }
        CHECK(word.Inserted() == Utf16Bytes(expected));
    }
}

// Only "Word.Application" runs: its own object has no Insert, the one it gives is attached.
void applicationOnly_itsApplicationObjectIsNotTheOneAttached()
{
    TRunningWord word(TWordKind::ApplicationOnly);
    CHECK(!Win32::AttachToRunningObject(Win32::WordBasicProgId));
    const auto application = Win32::AttachToRunningObject(Win32::WordApplicationProgId);
    CHECK(application);
    CHECK(FailureOf(*application, Insert) == DISP_E_UNKNOWNNAME);
    CHECK(word.Inserted().empty());
}

void unknownMethod_failsWhenCalled()
{
    TRunningWord word;
    CHECK(FailureOf(word.WordBasic(), u"NoSuchMethod") == DISP_E_UNKNOWNNAME);
    CHECK(word.Inserted().empty());
}

void refusedInsert_failsWithTheObjectsOwnDescription()
{
    for (const TWordKind kind : EveryWordKind) {
        TRunningWord word(kind, u"--refuse");
        std::u16string description;
        CHECK(FailureOf(word.WordBasic(), Insert, &description) == E_FAIL);
        CHECK(description == u"문서가 잠겨 있어 넣을 수 없습니다.");
        CHECK(word.Inserted().empty());
    }
}

// A Word that has crashed leaves an object behind that attaches but cannot be called.
void wordGoneAfterAttaching_failsOnInsert()
{
    TRunningWord word;
    word.Crash();
    CHECK(FailureOf(word.WordBasic(), Insert) != 0);
    CHECK(word.Inserted().empty());
}

} // namespace

int main()
{
    return RunTestCases({
        {"noWordRunning_attachesNothing", noWordRunning_attachesNothing},
        {"insertedTexts_arriveAsTheyWereSentAndInOrder",
         insertedTexts_arriveAsTheyWereSentAndInOrder},
        {"applicationOnly_itsApplicationObjectIsNotTheOneAttached",
         applicationOnly_itsApplicationObjectIsNotTheOneAttached},
        {"unknownMethod_failsWhenCalled", unknownMethod_failsWhenCalled},
        {"refusedInsert_failsWithTheObjectsOwnDescription",
         refusedInsert_failsWithTheObjectsOwnDescription},
        // Last: the crashed fake may stay registered for a while.
        {"wordGoneAfterAttaching_failsOnInsert", wordGoneAfterAttaching_failsOnInsert},
    });
}
