/*
 * Connects socket, session and clock: datagrams and timer ticks both enter the session stamped
 * with the same elapsed time.
 */
#include "sync/synclink.h"

namespace
{

constexpr int TickInterval = 1000; // ms

} // namespace

TSyncLink::TSyncLink(const TSyncLinkOptions& options, QObject* parent)
    : QObject(parent), FTransport(options.privateToMachine,
                                  [this](const QByteArray& datagram, const QString& address) {
                                      // FSession is constructed after FTransport, so the transport
                                      // must not call this from its constructor.
                                      FSession.Receive(datagram, address, Now());
                                  }),
      FSession(FTransport, options.identity, options.mode)
{
    FClock.start();
    FTick.setInterval(TickInterval);
    connect(&FTick, &QTimer::timeout, this, [this] { FSession.Tick(Now()); });
}

QString TSyncLink::Open()
{
    const QString problem = FTransport.Open();
    if (!problem.isEmpty())
        return problem;
    // Only once the group is joined.
    FSession.Start(Now());
    FTick.start();
    return {};
}
