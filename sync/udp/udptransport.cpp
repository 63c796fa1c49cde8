#include "sync/udptransport.h"

void TUdpSyncTransport::Take(const QByteArray& datagram, const QString& address)
{
    // A private session hears only this machine, as only this machine hears it.
    if (FPrivate && !IsThisMachine(address))
        return;
    FReceiver(datagram, address);
}
