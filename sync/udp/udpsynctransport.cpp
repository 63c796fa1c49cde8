/*
 * Carries datagrams between the multicast group and a receiver callback. Open must succeed before
 * packets arrive; from then on each readyRead drains the socket and passes on data and sender
 * address, unread. A private session is limited both ways, by the TTL when sending and by the
 * sender's address when receiving.
 */
#include "sync/udp/udpsynctransport.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

TUdpSyncTransport::TUdpSyncTransport(bool privateToMachine, TReceiver receiver, QObject* parent)
    : QObject(parent), FPrivate(privateToMachine), FReceiver(std::move(receiver)),
      FSocket(std::make_unique<QUdpSocket>())
{
    connect(FSocket.get(), &QUdpSocket::readyRead, this, &TUdpSyncTransport::ReadPending);
}

TUdpSyncTransport::~TUdpSyncTransport() = default;

QString TUdpSyncTransport::Open()
{
    // Every BibleSync program of the machine shares the port.
    if (!FSocket->bind(QHostAddress::AnyIPv4, SyncWire::Port,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return FSocket->errorString();
    // Before the first packet: a private session never reaches another machine.
    FSocket->setSocketOption(QAbstractSocket::MulticastTtlOption, FPrivate ? 0 : 1);
    // Needed for other programs on this machine to hear us. Our own copies return as well, and the
    // session drops them by UUID.
    FSocket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    if (!FSocket->joinMulticastGroup(QHostAddress(SyncWire::Group)))
        return FSocket->errorString();
    return {};
}

void TUdpSyncTransport::Send(const QByteArray& datagram)
{
    FSocket->writeDatagram(datagram, QHostAddress(SyncWire::Group), SyncWire::Port);
}

int TUdpSyncTransport::MulticastTtl() const
{
    return FSocket->socketOption(QAbstractSocket::MulticastTtlOption).toInt();
}

void TUdpSyncTransport::ReadPending()
{
    while (FSocket->hasPendingDatagrams()) {
        // One byte above the limit: a longer datagram is cut to 1281 bytes and still refused as
        // oversized, whereas a cut to 1280 could pass as whole.
        const QNetworkDatagram datagram = FSocket->receiveDatagram(SyncWire::MaxPacket + 1);
        const QString address = datagram.senderAddress().toString();
        // A private session hears only this machine, as only this machine hears it.
        if (FPrivate && !IsThisMachine(address))
            continue;
        FReceiver(datagram.data(), address);
    }
}

bool TUdpSyncTransport::IsThisMachine(const QString& address) const
{
    const QHostAddress sender(address);
    if (sender.isLoopback())
        return true;
    // Looped multicast usually carries an interface's address rather than 127.0.0.1. The list is
    // fetched for each check, so a changed address is noticed.
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::any_of(own.cbegin(), own.cend(),
                       [&](const QHostAddress& a) { return a.isEqual(sender); });
}
