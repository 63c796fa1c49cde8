#pragma once

// A running BibleSync session on the network: the socket, the session over it and the
// second's tick that sends its beacons and forgets silent speakers. Its code is in sync/udp/
// beside the socket's (sarovel_sync_udp).

#include "sync/syncsession.h"
#include "sync/udptransport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

struct TSyncLinkOptions {
    TSyncIdentity identity;
    TSyncMode mode = TSyncMode::Personal;
    bool privateToMachine = true;
};

class TSyncLink final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSyncLink)

public:
    explicit TSyncLink(const TSyncLinkOptions& options, QObject* parent = nullptr);

    // Joins the group and announces this program; the reason when it cannot, empty when it did.
    QString Open();
    TSyncSession& Session() { return FSession; }
    const TSyncSession& Session() const { return FSession; }
    const TUdpSyncTransport& Transport() const { return FTransport; }

private:
    qint64 Now() const { return FClock.elapsed(); }

    TUdpSyncTransport FTransport;
    TSyncSession FSession;
    QElapsedTimer FClock;
    QTimer FTick;
};
