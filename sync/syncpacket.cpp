/*
 * Converts between a TSyncPacket and the bytes of one datagram. FieldsOf ties each wire name to a
 * packet member, and both directions walk that list, so a field added there is written and read
 * alike. Decoding goes from cheap to costly: the header is checked first, then the body is split
 * into a hash of lines, then the fields of the packet's kind are picked out, and last the text
 * UUID is compared with the header's. The first failure ends it with its TSyncDrop.
 */
#include "sync/syncpacket.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace
{

namespace Field
{
const QByteArray AppName = "app.name"_ba;
const QByteArray AppVersion = "app.version"_ba;
const QByteArray AppUuid = "app.inst.uuid"_ba;
const QByteArray AppOs = "app.os"_ba;
const QByteArray AppDevice = "app.device"_ba;
const QByteArray User = "app.user"_ba;
const QByteArray Passphrase = "msg.sync.passPhrase"_ba;
const QByteArray Domain = "msg.sync.domain"_ba;
const QByteArray Verse = "msg.sync.verse"_ba;
const QByteArray AltVerse = "msg.sync.altVerse"_ba;
const QByteArray BibleAbbrev = "msg.sync.bibleAbbrev"_ba;
const QByteArray Group = "msg.sync.group"_ba;
const QByteArray Chat = "msg.chat"_ba;
} // namespace Field

// Offsets into the header.
constexpr int VersionAt = 4;
constexpr int KindAt = 5;
constexpr int PacketCountAt = 6;
constexpr int PacketIndexAt = 8;
constexpr int UuidAt = 16;

// The fields of every message, then those of its kind, in the order they go out.
struct TFieldRef {
    // A reference, not a copy: EncodeSyncPacket recognises the version field by the address of its
    // name.
    const QByteArray& name;
    QString TSyncPacket::*value;
};

// The UUID line is not in the list because it is no QString member of the packet; encoding and
// decoding each handle it separately.
QList<TFieldRef> FieldsOf(TSyncKind kind)
{
    QList<TFieldRef> fields = {
        {Field::AppName, &TSyncPacket::appName}, {Field::AppVersion, &TSyncPacket::appVersion},
        {Field::AppOs, &TSyncPacket::appOs},     {Field::AppDevice, &TSyncPacket::appDevice},
        {Field::User, &TSyncPacket::user},       {Field::Passphrase, &TSyncPacket::passphrase},
    };
    if (kind == TSyncKind::Sync)
        fields += {{Field::Domain, &TSyncPacket::domain},
                   {Field::Verse, &TSyncPacket::verse},
                   {Field::AltVerse, &TSyncPacket::altVerse},
                   {Field::BibleAbbrev, &TSyncPacket::bibleAbbrev},
                   {Field::Group, &TSyncPacket::group}};
    if (kind == TSyncKind::Chat)
        fields += {{Field::Chat, &TSyncPacket::chat}};
    return fields;
}

// What a receiver needs of each kind; the others may be missing from an older sender.
bool IsRequired(const QByteArray& name, TSyncKind kind)
{
    // Version, system, device and the alternative verse are in no list here, so a packet without
    // them is still accepted.
    if (name == Field::AppName || name == Field::AppUuid || name == Field::User ||
        name == Field::Passphrase)
        return true;
    if (kind == TSyncKind::Sync)
        return name == Field::Domain || name == Field::Verse || name == Field::BibleAbbrev ||
               name == Field::Group;
    return kind == TSyncKind::Chat && name == Field::Chat;
}

// Tabs count as control characters too, so a value containing one makes the decoder refuse the
// datagram.
bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A line break inside a value would otherwise begin a new body line: "a\nb" goes out as "a b". The
// decoder refuses control characters, so this also keeps our own packets readable to it.
QByteArray OneLine(const QString& value)
{
    QString line = value;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return line.toUtf8();
}

QByteArray Header(const TSyncPacket& packet)
{
    // The zero fill also sets the reserved bytes 10 to 15, which nothing below writes.
    QByteArray header(SyncWire::HeaderSize, '\0');
    char* bytes = header.data();
    qToBigEndian(SyncWire::Magic, bytes);
    bytes[VersionAt] = char(packet.protocol);
    bytes[KindAt] = char(packet.kind);
    // The reference library writes and checks the packet count and index in the host's
    // order, which on every machine it runs on is little-endian.
    qToLittleEndian(quint16(1), bytes + PacketCountAt);
    qToLittleEndian(quint16(0), bytes + PacketIndexAt);
    const QByteArray uuid = packet.uuid.toRfc4122();
    std::memcpy(bytes + UuidAt, uuid.constData(), 16);
    return header;
}

// The size is checked before anything else, since every later read uses a fixed offset inside the
// 32 bytes.
std::optional<TSyncDrop> HeaderProblem(QByteArrayView datagram)
{
    if (datagram.size() < SyncWire::HeaderSize)
        return TSyncDrop::Truncated;
    if (datagram.size() > SyncWire::MaxPacket)
        return TSyncDrop::Oversized;
    const char* bytes = datagram.data();
    if (qFromBigEndian<quint32>(bytes) != SyncWire::Magic)
        return TSyncDrop::NotBibleSync;
    const quint8 version = quint8(bytes[VersionAt]);
    if (version != SyncWire::Protocol && version != SyncWire::OldProtocol)
        return TSyncDrop::BadProtocol;
    const quint8 kind = quint8(bytes[KindAt]);
    // This range check is what makes the cast to TSyncKind in DecodeSyncPacket yield one of the
    // four kinds.
    if (kind < quint8(TSyncKind::Announce) || kind > quint8(TSyncKind::Chat))
        return TSyncDrop::BadKind;
    if (qFromLittleEndian<quint16>(bytes + PacketCountAt) != 1 ||
        qFromLittleEndian<quint16>(bytes + PacketIndexAt) != 0)
        return TSyncDrop::Fragmented;
    return std::nullopt;
}

// The body's lines by name; nothing when a line is no "name=value" of text.
std::optional<QHash<QByteArray, QString>> BodyFields(QByteArrayView body, TSyncDrop& drop)
{
    // A sender may pad its body with NULs after the last line.
    const qsizetype end = body.indexOf('\0');
    if (end >= 0)
        body = body.first(end);
    QHash<QByteArray, QString> fields;
    while (!body.isEmpty()) {
        const qsizetype newline = body.indexOf('\n');
        QByteArrayView line = newline < 0 ? body : body.first(newline);
        // The rest is taken before the line is examined, so each pass shortens the body and the
        // loop ends. A last line without a newline is still read.
        body = newline < 0 ? QByteArrayView() : body.sliced(newline + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Only the first "=" separates, so "msg.chat=a=b" has the value "a=b". Without any "=" the
        // index is -1 and the whole line is decoded, then refused below.
        const qsizetype equals = line.indexOf('=');
        // Stateless makes a sequence cut off at the end of the line an error instead of holding it
        // back for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString value = utf8(line.sliced(equals + 1));
        // The error flag means something only after the conversion to QString above has run. An
        // index of 0 is a line with an empty name.
        if (equals <= 0 || utf8.hasError() || HasControlCharacter(value)) {
            drop = TSyncDrop::BadText;
            return std::nullopt;
        }
        const QByteArray name = line.first(equals).toByteArray();
        // Names are compared as raw bytes, and a repeat is refused even for a name no packet kind
        // uses. Unknown names that occur once are kept in the hash and ignored later.
        if (fields.contains(name)) {
            drop = TSyncDrop::MissingField;
            return std::nullopt;
        }
        fields.insert(name, value);
    }
    return fields;
}

} // namespace

QString SyncDropName(TSyncDrop drop)
{
    switch (drop) {
    case TSyncDrop::Truncated:
        return u"truncated"_s;
    case TSyncDrop::Oversized:
        return u"oversized"_s;
    case TSyncDrop::NotBibleSync:
        return u"not BibleSync"_s;
    case TSyncDrop::BadProtocol:
        return u"unknown protocol"_s;
    case TSyncDrop::BadKind:
        return u"unknown message"_s;
    case TSyncDrop::Fragmented:
        return u"fragmented"_s;
    case TSyncDrop::BadText:
        return u"malformed text"_s;
    case TSyncDrop::MissingField:
        return u"missing or repeated field"_s;
    case TSyncDrop::BadUuid:
        return u"mismatched UUID"_s;
    }
    // Reached only by a value outside the enumeration, as every enumerator returns above.
    return {};
}

std::optional<QByteArray> EncodeSyncPacket(const TSyncPacket& packet)
{
    QByteArray datagram = Header(packet);
    QList<TFieldRef> fields = FieldsOf(packet.kind);
    // The text UUID follows the version, as the reference library writes it.
    const QString uuid = packet.uuid.toString(QUuid::WithoutBraces);
    for (const TFieldRef& field : fields) {
        datagram += field.name + '=' + OneLine(packet.*field.value) + '\n';
        // Compares addresses, not text; it works because both refer to the same constant in Field.
        if (&field.name == &Field::AppVersion)
            datagram += Field::AppUuid + '=' + uuid.toLatin1() + '\n';
    }
    // The limit covers header and body together: 1280 bytes leave 1248 for the lines. Nothing is
    // shortened to fit.
    if (datagram.size() > SyncWire::MaxPacket)
        return std::nullopt;
    return datagram;
}

TSyncDecoded DecodeSyncPacket(QByteArrayView datagram)
{
    if (const std::optional<TSyncDrop> problem = HeaderProblem(datagram))
        return {std::nullopt, *problem};
    TSyncPacket packet;
    packet.protocol = quint8(datagram[VersionAt]);
    packet.kind = TSyncKind(quint8(datagram[KindAt]));
    packet.uuid = QUuid::fromRfc4122(datagram.sliced(UuidAt, 16));
    // BodyFields overwrites this when it fails. On success it is returned unchanged beside the
    // packet and carries no meaning.
    TSyncDrop drop = TSyncDrop::BadText;
    const std::optional<QHash<QByteArray, QString>> fields =
        BodyFields(datagram.sliced(SyncWire::HeaderSize), drop);
    if (!fields)
        return {std::nullopt, drop};
    // A new packet starts with group "1" and the verse domain. Cleared, they show only what the
    // sender wrote, so an announcement does not appear to carry them.
    packet.group.clear();
    packet.domain.clear();
    for (const TFieldRef& field : FieldsOf(packet.kind)) {
        const auto found = fields->constFind(field.name);
        if (found == fields->cend()) {
            if (IsRequired(field.name, packet.kind))
                return {std::nullopt, TSyncDrop::MissingField};
            continue;
        }
        packet.*field.value = *found;
    }
    const auto textUuid = fields->constFind(Field::AppUuid);
    if (textUuid == fields->cend())
        return {std::nullopt, TSyncDrop::MissingField};
    // Text that is no UUID parses to a null one, which would equal a null UUID in the header, so
    // null is refused on its own.
    const QUuid named = QUuid::fromString(*textUuid);
    if (named.isNull() || named != packet.uuid)
        return {std::nullopt, TSyncDrop::BadUuid};
    return {packet, drop};
}
