#include "win32automation.h"

#include "widetext.h"

#include <windows.h>

#include <oleauto.h>

#include <cstdio>

namespace Win32
{

namespace
{

// COM is needed once per thread, in the single-threaded apartment a window's thread lives in.
// On the program's window thread Qt has already set it up, and CoInitializeEx answers S_FALSE.
// It is never undone: objects attached on the thread may be held until the thread ends.
void EnsureComOnThisThread()
{
    // The thread_local initialiser runs once per thread, so repeated attaches do not initialise
    // COM again.
    thread_local const HRESULT initialised =
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    (void)initialised; // RPC_E_CHANGED_MODE: another apartment kind, COM is usable all the same
}

std::u16string SystemText(HRESULT code)
{
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the function allocates the text itself and stores its address in
    // buffer, hence the cast; LocalFree must release it. A length of 0 means no text was found.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string text = length ? FromWideText(buffer, length) : std::u16string();
    LocalFree(buffer);
    // System messages usually end in a line break, which would split the summary before its code.
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' '))
        text.pop_back();
    return text;
}

// Takes ownership of the BSTR and frees it after copying. A null BSTR is a valid empty string and
// gives empty text.
std::u16string TakeText(BSTR text)
{
    std::u16string taken = text ? FromWideText(text, SysStringLen(text)) : std::u16string();
    SysFreeString(text);
    return taken;
}

// The failure an object reported through its exception information, whose strings are
// released here.
TAutomationFailure ObjectFailure(EXCEPINFO& exception)
{
    // An object may postpone filling in its strings, so this must run before any of them is read
    // or freed.
    if (exception.pfnDeferredFillIn)
        exception.pfnDeferredFillIn(&exception);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    const std::u16string description = TakeText(exception.bstrDescription);
    // An object may leave scode at 0 and use wCode instead; the general exception code then stands
    // in, so a failure never carries a success code.
    const HRESULT code = exception.scode ? exception.scode : DISP_E_EXCEPTION;
    return TAutomationFailure(code, description.empty() ? SystemText(code) : description);
}

// A variant cleared when it goes, with whatever it holds.
struct TVariant {
    TVariant() { VariantInit(&value); }
    ~TVariant() { VariantClear(&value); }
    TVariant(const TVariant&) = delete;
    TVariant& operator=(const TVariant&) = delete;
    VARIANT value;
};

std::string ToUtf8(const std::u16string& text)
{
    const auto* wide = WideText(text);
    // The first call only measures, the second converts. The length is passed explicitly, so no
    // terminating null is counted; empty text measures 0 and stays empty.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string converted(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), converted.data(), bytes, nullptr,
                        nullptr);
    return converted;
}

std::string FailureSummary(long code, const std::u16string& description)
{
    char number[16];
    // Eight hex digits, as in "0x80020009", take 11 characters with the prefix and the null,
    // within the 16 available.
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(code));
    return ToUtf8(description) + " (" + number + ")";
}

// The id of the object's method or property of that name. Throws TAutomationFailure.
DISPID MemberId(IDispatch* object, const std::u16string& name)
{
    std::u16string memberName = name;
    LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(memberName.data())};
    DISPID member = DISPID_UNKNOWN;
    const HRESULT result = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(result))
        throw TAutomationFailure(result, SystemText(result));
    return member;
}

// Calls the member as a method or reads it as a property. Throws TAutomationFailure.
void Invoke(IDispatch* object, DISPID member, WORD kind, DISPPARAMS& arguments, VARIANT& returned)
{
    EXCEPINFO exception{};
    UINT wrongArgument = 0;
    const HRESULT result = object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &arguments,
                                          &returned, &exception, &wrongArgument);
    if (result == DISP_E_EXCEPTION)
        throw ObjectFailure(exception);
    // A program that has ended leaves a proxy whose calls fail, RPC_E_DISCONNECTED and kin.
    if (FAILED(result))
        throw TAutomationFailure(result, SystemText(result));
}

} // namespace

TAutomationFailure::TAutomationFailure(long code, std::u16string description)
    : std::runtime_error(FailureSummary(code, description)), FCode(code),
      FDescription(std::move(description))
{
}

TDispatchObject::TDispatchObject(IDispatch* dispatch) : FDispatch(dispatch) {}

TDispatchObject::~TDispatchObject()
{
    // There is no null check: the object must be constructed with a valid pointer.
    FDispatch->Release();
}

void TDispatchObject::CallMethod(const std::u16string& name, const std::u16string& argument)
{
    const DISPID method = MemberId(FDispatch, name);
    TVariant text;
    text.value.vt = VT_BSTR;
    text.value.bstrVal = SysAllocStringLen(WideText(argument), UINT(argument.size()));
    if (!text.value.bstrVal)
        throw TAutomationFailure(E_OUTOFMEMORY, SystemText(E_OUTOFMEMORY));
    DISPPARAMS arguments{&text.value, nullptr, 1, 0};
    TVariant returned;
    Invoke(FDispatch, method, DISPATCH_METHOD, arguments, returned.value);
}

std::shared_ptr<TDispatchObject> TDispatchObject::GetObjectProperty(const std::u16string& name)
{
    const DISPID property = MemberId(FDispatch, name);
    DISPPARAMS noArguments{nullptr, nullptr, 0, 0};
    TVariant returned;
    Invoke(FDispatch, property, DISPATCH_PROPERTYGET, noArguments, returned.value);
    if (returned.value.vt != VT_DISPATCH || !returned.value.pdispVal)
        throw TAutomationFailure(DISP_E_TYPEMISMATCH, SystemText(DISP_E_TYPEMISMATCH));
    IDispatch* object = returned.value.pdispVal;
    object->AddRef(); // the variant's own reference goes with it
    return std::make_shared<TDispatchObject>(object);
}

std::shared_ptr<TDispatchObject> AttachToRunningObject(const std::u16string& progId)
{
    EnsureComOnThisThread();
    CLSID classId;
    if (FAILED(CLSIDFromProgID(WideText(progId), &classId)))
        return nullptr;
    IUnknown* running = nullptr;
    if (FAILED(GetActiveObject(classId, nullptr, &running)) || !running)
        return nullptr;
    IDispatch* dispatch = nullptr;
    const HRESULT asked =
        running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    // QueryInterface added a reference of its own, so the first one is released whether or not the
    // query succeeded.
    running->Release();
    if (FAILED(asked) || !dispatch)
        return nullptr;
    // The remaining reference passes to the new object.
    return std::make_shared<TDispatchObject>(dispatch);
}

std::shared_ptr<TDispatchObject> AttachToRunningWordBasic()
{
    if (auto wordBasic = AttachToRunningObject(WordBasicProgId))
        return wordBasic;
    const auto application = AttachToRunningObject(WordApplicationProgId);
    if (!application)
        return nullptr;
    try {
        return application->GetObjectProperty(WordBasicProperty);
    } catch (const TAutomationFailure&) {
        return nullptr; // a Word without it, or one that has just ended, cannot receive texts
    }
}

} // namespace Win32
