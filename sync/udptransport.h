#pragma once

// The BibleSync group on the network: a UDP socket joined to the multicast group, its
// time-to-live set before anything is sent (0 keeps every packet on this machine, 1 on the
// local network), and what arrives handed on with its sender's address. Qt's socket on Linux;
// Winsock on Windows, whose Qt is built without Qt Network. Its code is in sync/udp/, the
// library sarovel_sync_udp, the one part of the floor that needs a network library.

#include "sync/syncsession.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TUdpSyncTransport final : public QObject, public TSyncTransport
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TUdpSyncTransport)

public:
    // Told of each datagram, with the sender's address.
    using TReceiver = std::function<void(const QByteArray&, const QString&)>;

    TUdpSyncTransport(bool privateToMachine, TReceiver receiver, QObject* parent = nullptr);
    ~TUdpSyncTransport() override;

    // Binds the port and joins the group; the reason when it cannot, empty when it did.
    QString Open();
    void Send(const QByteArray& datagram) override;
    // The time-to-live every packet leaves with.
    int MulticastTtl() const;
    bool IsPrivate() const { return FPrivate; }

private:
    struct TSocket;
    void ReadPending();
    void Take(const QByteArray& datagram, const QString& address);
    bool IsThisMachine(const QString& address) const;

    bool FPrivate;
    TReceiver FReceiver;
    std::unique_ptr<TSocket> FSocket;
};
