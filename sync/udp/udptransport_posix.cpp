/*
 * Runs the transport on a QUdpSocket. The constructor ties readyRead to ReadPending, so packets
 * travel from the event loop through ReadPending and Take to the receiver. Open binds, sets the
 * multicast options and joins the group. It must come before the first Send, as the time-to-live
 * of a private session is set nowhere else.
 */
#include "sync/udptransport.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>

#include <algorithm>

struct TUdpSyncTransport::TSocket {
    QUdpSocket udp;
};

TUdpSyncTransport::TUdpSyncTransport(bool privateToMachine, TReceiver receiver, QObject* parent)
    : QObject(parent), FPrivate(privateToMachine), FReceiver(std::move(receiver)),
      FSocket(std::make_unique<TSocket>())
{
    connect(&FSocket->udp, &QUdpSocket::readyRead, this, &TUdpSyncTransport::ReadPending);
}

TUdpSyncTransport::~TUdpSyncTransport() = default;

QString TUdpSyncTransport::Open()
{
    QUdpSocket& udp = FSocket->udp;
    // Every BibleSync program of the machine shares the port.
    if (!udp.bind(QHostAddress::AnyIPv4, SyncWire::Port,
                  QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return udp.errorString();
    // Before the first packet: a private session never reaches another machine.
    udp.setSocketOption(QAbstractSocket::MulticastTtlOption, FPrivate ? 0 : 1);
    // Other programs on this machine hear the packets through this loopback; the sender, being in
    // the group, hears its own as well.
    udp.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    if (!udp.joinMulticastGroup(QHostAddress(SyncWire::Group)))
        return udp.errorString();
    return {};
}

void TUdpSyncTransport::Send(const QByteArray& datagram)
{
    FSocket->udp.writeDatagram(datagram, QHostAddress(SyncWire::Group), SyncWire::Port);
}

int TUdpSyncTransport::MulticastTtl() const
{
    return FSocket->udp.socketOption(QAbstractSocket::MulticastTtlOption).toInt();
}

void TUdpSyncTransport::ReadPending()
{
    // readyRead is not emitted again while a datagram waits unread, so the queue is emptied on
    // each call.
    while (FSocket->udp.hasPendingDatagrams()) {
        // One byte more than a packet may have, so that a longer one is seen as such.
        const QNetworkDatagram datagram = FSocket->udp.receiveDatagram(SyncWire::MaxPacket + 1);
        Take(datagram.data(), datagram.senderAddress().toString());
    }
}

bool TUdpSyncTransport::IsThisMachine(const QString& address) const
{
    const QHostAddress sender(address);
    if (sender.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    // isEqual also matches an IPv4 address with its IPv6-mapped form, which operator== keeps
    // apart.
    return std::any_of(own.cbegin(), own.cend(),
                       [&](const QHostAddress& a) { return a.isEqual(sender); });
}
