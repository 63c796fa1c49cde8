#pragma once

// One BibleSync datagram: a 32-byte header (the magic number, the protocol, the kind, one
// packet of one, six reserved bytes, the sender's UUID) and newline-terminated "name=value"
// lines. Encoding writes every field, empty where there is nothing, since receivers built on
// the field's reference library fail on a missing one; decoding accepts only what that library
// would and says why it refused the rest.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUuid>

#include <optional>

namespace SyncWire
{
inline const QString Group = QStringLiteral("239.225.27.227");
constexpr quint16 Port = 22272;
constexpr int MaxPacket = 1280;
constexpr int HeaderSize = 32;
constexpr quint32 Magic = 0x409CAF11;
constexpr quint8 Protocol = 3;
constexpr quint8 OldProtocol = 2;
inline const QString VerseDomain = QStringLiteral("BIBLE-VERSE");
// The passphrase the field's programs start with, so that they find each other unset.
inline const QString DefaultPassphrase = QStringLiteral("BibleSync");
} // namespace SyncWire

enum class TSyncKind : quint8 { Announce = 1, Sync = 2, Beacon = 3, Chat = 4 };

// Who sends a packet: the fields every message carries.
struct TSyncIdentity {
    QString appName;
    QString appVersion;
    QString appOs;
    QString appDevice;
    QString user;
    QString passphrase;

    bool operator==(const TSyncIdentity&) const = default;
};

struct TSyncPacket : TSyncIdentity {
    TSyncKind kind = TSyncKind::Announce;
    quint8 protocol = SyncWire::Protocol;
    QUuid uuid;
    // A sync.
    QString bibleAbbrev;
    QString verse;
    QString altVerse;
    QString group = QStringLiteral("1");
    QString domain = SyncWire::VerseDomain;
    // A chat.
    QString chat;
    bool operator==(const TSyncPacket&) const = default;
};

// Why a datagram was refused.
enum class TSyncDrop {
    Truncated,    // shorter than the header
    Oversized,    // longer than a packet may be
    NotBibleSync, // another magic number
    BadProtocol,  // a protocol other than 2 and 3
    BadKind,      // a message kind other than the four
    Fragmented,   // more than one packet, or not the first
    BadText,      // no UTF-8, a control character, a line without "="
    MissingField, // a field the kind needs is not there, or named twice
    BadUuid,      // the text UUID is none or not the header's
};
QString SyncDropName(TSyncDrop drop);

// The datagram, or nothing when it would be longer than a packet may be. Control characters
// in a value become blanks, so that every value stays on its line.
std::optional<QByteArray> EncodeSyncPacket(const TSyncPacket& packet);

struct TSyncDecoded {
    std::optional<TSyncPacket> packet;
    TSyncDrop drop = TSyncDrop::Truncated; // when there is no packet
};
TSyncDecoded DecodeSyncPacket(QByteArrayView datagram);
