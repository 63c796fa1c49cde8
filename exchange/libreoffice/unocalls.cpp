#include "exchange/libreoffice/unocalls.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <csignal>

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace
{

// This process's own UNO context, with the office's type libraries, which the bridge needs
// to describe the calls it sends.
Reference<css::uno::XComponentContext> LocalContext()
{
    static const Reference<css::uno::XComponentContext> context = [] {
        // A pipe is a socket written without MSG_NOSIGNAL: an office that ends while we write
        // to it would end the program with SIGPIPE, where a failed call is all it should be.
        std::signal(SIGPIPE, SIG_IGN);
        rtl::Bootstrap::set("URE_BOOTSTRAP",
                            "vnd.sun.star.pathname:" SAROVEL_LIBREOFFICE_PROGRAM "/fundamentalrc");
        return cppu::defaultBootstrap_InitialComponentContext();
    }();
    return context;
}

} // namespace

Reference<css::frame::XDesktop2> ConnectThroughPipe(const OUString& pipeName,
                                                    std::chrono::milliseconds patience)
{
    const Reference<css::bridge::XUnoUrlResolver> resolver =
        css::bridge::UnoUrlResolver::create(LocalContext());
    const OUString url = "uno:pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext";
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        try {
            const Reference<css::uno::XComponentContext> office(resolver->resolve(url),
                                                                UNO_QUERY_THROW);
            return css::frame::Desktop::create(office);
        } catch (const css::connection::NoConnectException&) {
            if (std::chrono::steady_clock::now() >= giveUp)
                return {};
        } catch (const css::uno::RuntimeException&) {
            // The pipe closed under the first call: an office that opens it just now.
            if (std::chrono::steady_clock::now() >= giveUp)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
}

Reference<css::text::XTextDocument>
FrontTextDocument(const Reference<css::frame::XDesktop2>& desktop)
{
    const Reference<css::text::XTextDocument> front(desktop->getCurrentComponent(), UNO_QUERY);
    if (front.is())
        return front;
    const Reference<css::container::XEnumeration> open =
        desktop->getComponents()->createEnumeration();
    while (open->hasMoreElements()) {
        const Reference<css::text::XTextDocument> document(open->nextElement(), UNO_QUERY);
        if (document.is())
            return document;
    }
    return {};
}
