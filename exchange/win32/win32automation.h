#pragma once

// COM automation in plain Win32: the running object of a programmatic identifier (such as
// the "Word.Basic" that MS Word registers), late-bound method calls and object properties by
// name. Texts are UTF-16; no Windows header is needed to use it.

#include <memory>
#include <stdexcept>
#include <string>

struct IDispatch;

namespace Win32
{

// The object refused a call, or could not be reached any more (its program has ended).
class TAutomationFailure final : public std::runtime_error
{
public:
    TAutomationFailure(long code, std::u16string description);

    long Code() const { return FCode; }
    // The object's own description when it gave one, else the system's text for the code.
    const std::u16string& Description() const { return FDescription; }

private:
    long FCode;
    std::u16string FDescription;
};

// An attached automation object; the reference is released with it.
class TDispatchObject final
{
public:
    // Takes over the caller's reference.
    explicit TDispatchObject(IDispatch* dispatch);
    ~TDispatchObject();
    TDispatchObject(const TDispatchObject&) = delete;
    TDispatchObject& operator=(const TDispatchObject&) = delete;

    // Looks the method up by name and calls it with the text as its one argument; the result
    // is not used. Throws TAutomationFailure.
    void CallMethod(const std::u16string& name, const std::u16string& argument);
    // Looks the property up by name and reads the object it holds. Throws TAutomationFailure,
    // also when the property holds no object.
    std::shared_ptr<TDispatchObject> GetObjectProperty(const std::u16string& name);

private:
    IDispatch* FDispatch;
};

// MS Word's automation object as older Words register it, and its method that puts a text at
// Word's cursor. Newer Words may register only their application object, whose property
// gives the same automation object.
inline const std::u16string WordBasicProgId = u"Word.Basic";
inline const std::u16string WordInsertMethod = u"Insert";
inline const std::u16string WordApplicationProgId = u"Word.Application";
inline const std::u16string WordBasicProperty = u"WordBasic";

// The object running under the programmatic identifier; null when the identifier is unknown
// or no object is registered under it.
std::shared_ptr<TDispatchObject> AttachToRunningObject(const std::u16string& progId);

// The running Word's "Word.Basic" object: the one registered under that name, else the one
// the running "Word.Application" gives. Null when neither runs, or the application object
// gives none.
std::shared_ptr<TDispatchObject> AttachToRunningWordBasic();

} // namespace Win32
