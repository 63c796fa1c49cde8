// A stand-in for MS Word: registers an automation object under the programmatic identifier
// "Word.Basic" in the running object table, whose method Insert appends its one text argument
// (UTF-16LE, as it stands) to a file.
// Usage: fakeword OUTPUT-FILE [--refuse] [--application]
// With --refuse every Insert fails with an error of the object's own. With --application it
// registers, as newer Words do, only "Word.Application", an object without Insert whose
// property WordBasic gives the object above. The program ends when
// its thread receives WM_QUIT. The output file exists as soon as the object is registered, so
// that a caller knows when Word is up.

#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <cwchar>

namespace
{

// The fake's own class, registered for the identifier on every start. Under wine the classes
// of HKEY_CURRENT_USER are not seen through HKEY_CLASSES_ROOT, so it goes to the machine's.
constexpr CLSID FakeWordClassId = {
    0x5a1b3c7e, 0x0d2f, 0x4e8a, {0x9b, 0x61, 0x7c, 0x3d, 0x2e, 0x1f, 0x0a, 0x94}};
constexpr CLSID FakeWordApplicationClassId = {
    0x5a1b3c7f, 0x0d2f, 0x4e8a, {0x9b, 0x61, 0x7c, 0x3d, 0x2e, 0x1f, 0x0a, 0x95}};
constexpr DISPID InsertId = 1;
constexpr DISPID WordBasicId = 2;
const wchar_t* const RefusalDescription = L"문서가 잠겨 있어 넣을 수 없습니다.";

bool RegisterProgId(const wchar_t* classKey, const CLSID& fakeClassId)
{
    wchar_t classId[40];
    if (!StringFromGUID2(fakeClassId, classId, 40))
        return false;
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, classKey, nullptr, REG_SZ, classId,
                           DWORD((std::wcslen(classId) + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// An automation object without type information that knows one member, by its name.
class TFakeDispatch : public IDispatch
{
public:
    virtual ~TFakeDispatch() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override
    {
        if (interfaceId == IID_IUnknown || interfaceId == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FReferences); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&FReferences);
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override
    {
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override
    {
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        if (count != 1 || _wcsicmp(names[0], MemberName()) != 0)
            return DISP_E_UNKNOWNNAME;
        ids[0] = MemberId();
        return S_OK;
    }

protected:
    virtual const wchar_t* MemberName() const = 0;
    virtual DISPID MemberId() const = 0;

private:
    LONG FReferences = 1;
};

class TFakeWordBasic final : public TFakeDispatch
{
public:
    TFakeWordBasic(const wchar_t* outputPath, bool refusing)
        : FOutputPath(outputPath), FRefusing(refusing)
    {
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments,
                                     VARIANT*, EXCEPINFO* exception, UINT*) override
    {
        if (member != InsertId || !(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        if (arguments->cArgs != 1 || arguments->cNamedArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        const VARIANTARG& text = arguments->rgvarg[0];
        if (text.vt != VT_BSTR)
            return DISP_E_TYPEMISMATCH;
        if (FRefusing) {
            if (exception) {
                *exception = EXCEPINFO{};
                exception->scode = E_FAIL;
                exception->bstrSource = SysAllocString(L"fake Word");
                exception->bstrDescription = SysAllocString(RefusalDescription);
            }
            return DISP_E_EXCEPTION;
        }
        FILE* file = _wfopen(FOutputPath, L"ab");
        if (!file)
            return E_FAIL;
        std::fwrite(text.bstrVal, sizeof(wchar_t), SysStringLen(text.bstrVal), file);
        std::fclose(file);
        return S_OK;
    }

protected:
    const wchar_t* MemberName() const override { return L"Insert"; }
    DISPID MemberId() const override { return InsertId; }

private:
    const wchar_t* FOutputPath;
    bool FRefusing;
};

// Word's application object: its property WordBasic gives a reference to the object that
// inserts.
class TFakeWordApplication final : public TFakeDispatch
{
public:
    explicit TFakeWordApplication(TFakeWordBasic* wordBasic) : FWordBasic(wordBasic) {}
    ~TFakeWordApplication() override { FWordBasic->Release(); }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (member != WordBasicId || !(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (arguments->cArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        if (!result)
            return E_INVALIDARG;
        FWordBasic->AddRef();
        result->vt = VT_DISPATCH;
        result->pdispVal = FWordBasic;
        return S_OK;
    }

protected:
    const wchar_t* MemberName() const override { return L"WordBasic"; }
    DISPID MemberId() const override { return WordBasicId; }

private:
    TFakeWordBasic* FWordBasic;
};

bool HasOption(int argc, wchar_t** argv, const wchar_t* option)
{
    for (int i = 2; i < argc; ++i)
        if (std::wcscmp(argv[i], option) == 0)
            return true;
    return false;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    const bool asApplication = HasOption(argc, argv, L"--application");
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) ||
        !RegisterProgId(L"Software\\Classes\\Word.Basic\\CLSID", FakeWordClassId) ||
        !RegisterProgId(L"Software\\Classes\\Word.Application\\CLSID", FakeWordApplicationClassId))
        return 1;
    auto* wordBasic = new TFakeWordBasic(argv[1], HasOption(argc, argv, L"--refuse"));
    IDispatch* registered = wordBasic;
    if (asApplication)
        registered = new TFakeWordApplication(wordBasic);
    DWORD registration = 0;
    if (FAILED(RegisterActiveObject(registered,
                                    asApplication ? FakeWordApplicationClassId : FakeWordClassId,
                                    ACTIVEOBJECT_STRONG, &registration)))
        return 1;
    if (FILE* file = _wfopen(argv[1], L"ab"))
        std::fclose(file);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    RevokeActiveObject(registration, nullptr);
    registered->Release();
    CoUninitialize();
    return 0;
}
