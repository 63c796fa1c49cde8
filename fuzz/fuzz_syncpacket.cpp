// A BibleSync datagram from anyone on the network: the decoder refuses it or gives a packet
// that encodes back to one decoding the same, a session hearing it never fails, and the
// verse it names is a verse of the Bible or nothing.

#include "store/catalogue.h"
#include "sync/osisreference.h"
#include "sync/syncpacket.h"
#include "sync/syncsession.h"

#include "fuzzsupport.h"

namespace
{

class TNullTransport final : public TSyncTransport
{
public:
    TNullTransport() = default;
    void Send(const QByteArray&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TNullTransport transport;
    static TSyncSession session(transport, {}, TSyncMode::Personal);
    static qint64 now = 0;
    const QByteArrayView datagram(data, qsizetype(size));
    session.Receive(datagram, QStringLiteral("10.0.0.1"), now += 700);
    session.Tick(now);

    const TSyncDecoded decoded = DecodeSyncPacket(datagram);
    if (!decoded.packet)
        return 0;
    const std::optional<QByteArray> again = EncodeSyncPacket(*decoded.packet);
    if (again) {
        const TSyncDecoded back = DecodeSyncPacket(*again);
        Require(back.packet && back.packet->verse == decoded.packet->verse &&
                    back.packet->user == decoded.packet->user,
                "a decoded packet encodes back to itself");
    }
    if (const auto starts = ParseOsisReferences(decoded.packet->verse))
        for (const TOsisVerse& verse : *starts)
            Require(verse.book >= 0 && verse.book < BookCount && verse.chapter >= 1 &&
                        verse.verse >= 1 &&
                        verse.verse <= BookVerseCounts(verse.book, verse.chapter),
                    "a parsed verse is one of the Bible");
    return 0;
}
