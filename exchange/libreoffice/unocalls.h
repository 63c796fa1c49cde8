#pragma once

// The UNO side of the LibreOffice platform: strings, a connection over a named pipe, the
// office's text documents, and calls that give up when the office does not answer in time.

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include <QString>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using rtl::OUString;

inline OUString ToOUString(const QString& text)
{
    return OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), text.size());
}

inline QString ToQString(const OUString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

// The office did not answer within the time given.
class TOfficeTimeout final : public std::runtime_error
{
public:
    TOfficeTimeout() : std::runtime_error("the office did not answer in time") {}
};

// Runs the call on a thread of its own and waits for it at most the time-out; then throws
// TOfficeTimeout and leaves the call behind, so that a hung office cannot hang the window.
// The call must own what it uses (capture by value). Its exceptions reach the caller.
template <typename Call>
auto WithinTime(std::chrono::milliseconds timeout, Call call) -> decltype(call())
{
    std::packaged_task<decltype(call())()> task(std::move(call));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(timeout) != std::future_status::ready)
        throw TOfficeTimeout();
    return result.get();
}

// The desktop of the office that listens on the pipe; null when none has listened within
// the patience. Blocks while a connected office does not answer: call it WithinTime.
css::uno::Reference<css::frame::XDesktop2> ConnectThroughPipe(const OUString& pipeName,
                                                              std::chrono::milliseconds patience);

// The front component when it is a text document, else the first text document open.
css::uno::Reference<css::text::XTextDocument>
FrontTextDocument(const css::uno::Reference<css::frame::XDesktop2>& desktop);
