#include "base/runningmark.h"

#include "base/windowsapi.h"

namespace
{

// The names packaging/windows/sarovel.nsi looks for: one in the user's session, and one seen
// from every session, for an installer that another user runs. When another user's program
// already holds the second, this one cannot open it and keeps the first.
constexpr const wchar_t* kMarkNames[] = {L"Sarovel.Running", L"Global\\Sarovel.Running"};

} // namespace

void HoldRunningMark()
{
    // The handles stay open until the process ends; closing them would drop the mark early.
    for (const wchar_t* name : kMarkNames)
        CreateMutexW(nullptr, FALSE, name);
}
