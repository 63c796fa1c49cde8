/*
 * Tests the byte form of sync packets and the parsing of OSIS references. Expected datagrams are
 * put together by hand from Header() and the text constants, while Packet() and SyncPacket() build
 * the same content as structures, so encoder and decoder are each measured against bytes that
 * neither of them made. Rows for refused and accepted input start from a good datagram and change
 * one part of it. The reference tests turn text into lists of book, chapter and verse, with books
 * counted from 0.
 */
#include "sync/osisreference.h"
#include "sync/syncpacket.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The same UUID is written in three forms: here as a value, below as text for the body, and in
// Header() as sixteen raw bytes. All three must be changed together, since the decoder compares
// the UUID of the header with the one in the text.
const QUuid Sender = QUuid::fromString(u"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"_s);
const QByteArray SenderText = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"_ba;

// The header as the reference library writes it: magic in network order, protocol 3, the
// kind, one packet of one in little-endian order, six reserved bytes, then the UUID.
QByteArray Header(quint8 kind, quint8 protocol = 3, const QByteArray& countAndIndex = "0100 0000")
{
    // The header comes to 4 + 1 + 1 + 4 + 6 + 16 = 32 bytes. The default "0100 0000" is a count of
    // 1 and an index of 0, two bytes each with the low byte first; fromHex skips the blank in it.
    return QByteArray::fromHex("409CAF11") + char(protocol) + char(kind) +
           QByteArray::fromHex(countAndIndex) + QByteArray(6, '\0') +
           QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

// The lines that every kind of packet carries, in the order the encoder must write them, because
// whole datagrams are compared byte by byte. The constants build on each other when the program
// starts, so SenderText has to stay above Identity, and Identity above SyncBody.
const QByteArray Identity = "app.name=사로벨\napp.version=3.7.7\napp.inst.uuid=" + SenderText +
                            "\napp.os=Linux\napp.device=pc1\napp.user=민수\n"
                            "msg.sync.passPhrase=\n";
// The domain and the group are expected here although SyncPacket() sets neither: they are the
// defaults of TSyncPacket.
const QByteArray SyncBody = Identity + "msg.sync.domain=BIBLE-VERSE\nmsg.sync.verse=John.3.16\n"
                                       "msg.sync.altVerse=요 3:16\nmsg.sync.bibleAbbrev=KJV\n"
                                       "msg.sync.group=1\n";

// Fills the fields that Identity spells out. The passphrase is left unset, which matches the empty
// value on the last line of Identity.
TSyncPacket Packet(TSyncKind kind)
{
    TSyncPacket packet;
    packet.kind = kind;
    packet.uuid = Sender;
    packet.appName = u"사로벨"_s;
    packet.appVersion = u"3.7.7"_s;
    packet.appOs = u"Linux"_s;
    packet.appDevice = u"pc1"_s;
    packet.user = u"민수"_s;
    return packet;
}

TSyncPacket SyncPacket()
{
    TSyncPacket packet = Packet(TSyncKind::Sync);
    packet.verse = u"John.3.16"_s;
    packet.altVerse = u"요 3:16"_s;
    packet.bibleAbbrev = u"KJV"_s;
    return packet;
}

} // namespace

// Lets these types be columns of test data, which QTest stores and fetches through the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TSyncPacket)
Q_DECLARE_METATYPE(TSyncDrop)
Q_DECLARE_METATYPE(std::optional<QList<TOsisVerse>>)

class tst_syncpacket : public QObject
{
    Q_OBJECT
private slots:
    void encode_writesEveryField_data()
    {
        QTest::addColumn<TSyncPacket>("packet");
        QTest::addColumn<QByteArray>("bytes");
        // The number given to Header() is the kind on the wire: 1 announce, 2 sync, 3 beacon, 4
        // chat. Announce and beacon differ in that byte alone.
        QTest::newRow("announce") << Packet(TSyncKind::Announce) << Header(1) + Identity;
        QTest::newRow("beacon") << Packet(TSyncKind::Beacon) << Header(3) + Identity;
        QTest::newRow("sync") << SyncPacket() << Header(2) + SyncBody;
        // A field without a value still gets its line, with nothing after the equals sign, instead
        // of being left out.
        TSyncPacket bare = SyncPacket();
        bare.altVerse.clear();
        bare.appDevice.clear();
        QByteArray bareBody = SyncBody;
        bareBody.replace("msg.sync.altVerse=요 3:16\n", "msg.sync.altVerse=\n");
        bareBody.replace("app.device=pc1\n", "app.device=\n");
        QTest::newRow("empty fields are sent empty") << bare << Header(2) + bareBody;
        TSyncPacket chat = Packet(TSyncKind::Chat);
        chat.chat = u"시작합니다"_s;
        QTest::newRow("chat") << chat << Header(4) + Identity + "msg.chat=시작합니다\n";
        // A line end inside a value would cut the field in two and make the rest look like another
        // line. Each control character turns into one blank, so "민\n수\x01" becomes "민 수 ", with a
        // blank at the end.
        TSyncPacket broken = Packet(TSyncKind::Announce);
        broken.user = u"민\n수\x01"_s;
        QByteArray brokenBody = Identity;
        brokenBody.replace("app.user=민수\n", "app.user=민 수 \n");
        QTest::newRow("control characters become blanks") << broken << Header(1) + brokenBody;
    }
    void encode_writesEveryField()
    {
        QFETCH(TSyncPacket, packet);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeSyncPacket(packet), std::optional(bytes));
        // The expected bytes are decoded, not the encoder's result, so the two directions are
        // checked independently.
        const TSyncDecoded back = DecodeSyncPacket(bytes);
        QVERIFY(back.packet);
        TSyncPacket expected = packet;
        // The blanks that replaced control characters cannot be turned back, so the decoded user
        // is compared with the cleaned form. Rows without such characters are unchanged by this.
        expected.user.replace(u'\n', u' ').replace(u'\x01', u' ');
        // The domain and group travel only in a sync packet. Other kinds decode with both empty,
        // while the packet built for the test still holds the defaults.
        if (packet.kind != TSyncKind::Sync) {
            expected.group.clear();
            expected.domain.clear();
        }
        QCOMPARE(*back.packet, expected);
    }

    void encode_refusesAPacketTooLong()
    {
        TSyncPacket packet = SyncPacket();
        // The user name alone fills the largest packet, so header and field names push it over the
        // limit. The encoder must then give no datagram at all rather than a shortened one.
        packet.user = QString(SyncWire::MaxPacket, u'a');
        QCOMPARE(EncodeSyncPacket(packet), std::nullopt);
    }

    // A refused datagram has to give its particular reason, so the rows also fix which check comes
    // first when several could apply.
    void decode_refusesWhatNoPeerAccepts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TSyncDrop>("drop");
        using D = TSyncDrop;
        QTest::newRow("empty") << QByteArray() << D::Truncated;
        // One byte short of the 32-byte header.
        QTest::newRow("header cut") << Header(2).first(31) << D::Truncated;
        // The added tail is also a line without an equals sign, which would be BadText. Oversized
        // as the reason shows that the length is judged before the text is read.
        QTest::newRow("longer than a packet")
            << Header(2) + SyncBody + QByteArray(1280, 'x') << D::Oversized;
        QByteArray magic = Header(2) + SyncBody;
        magic[0] = 0x11;
        QTest::newRow("other magic") << magic << D::NotBibleSync;
        // Protocol 3 is what Header() writes by default and 2 is accepted further down; the
        // neighbours on both sides, 1 and 4, are refused.
        QTest::newRow("protocol 4") << Header(2, 4) + SyncBody << D::BadProtocol;
        QTest::newRow("protocol 1") << Header(2, 1) + SyncBody << D::BadProtocol;
        QTest::newRow("kind 0") << Header(0) + Identity << D::BadKind;
        QTest::newRow("kind 5") << Header(5) + Identity << D::BadKind;
        // Read with the low byte first, the bytes 00 01 are a count of 256 and not 1, so the
        // packet looks like a part of a larger message.
        QTest::newRow("count in network order")
            << Header(2, 3, "0001 0000") + SyncBody << D::Fragmented;
        // A count of 2 and an index of 1. Messages in several packets are not put together; their
        // parts are dropped.
        QTest::newRow("second of two packets")
            << Header(2, 3, "0200 0100") + SyncBody << D::Fragmented;
        // The bytes FF and FE never occur in valid UTF-8, so the text cannot be decoded.
        QTest::newRow("no UTF-8") << Header(2) + SyncBody + "x=\xff\xfe\n" << D::BadText;
        QTest::newRow("a control character") << Header(2) + SyncBody + "x=\x1b[2J\n" << D::BadText;
        QTest::newRow("a line without =") << Header(2) + SyncBody + "junk\n" << D::BadText;
        QTest::newRow("a line without a name") << Header(2) + SyncBody + "=1\n" << D::BadText;
        // A name given twice leaves open which value counts. It is reported with the same reason
        // as a field that is absent.
        QTest::newRow("a field twice") << Header(2) + SyncBody + "msg.sync.verse=Rev.1.1\n"
                                       << D::MissingField;
        QByteArray noVerse = SyncBody;
        noVerse.replace("msg.sync.verse=John.3.16\n", "");
        QTest::newRow("a sync without verse") << Header(2) + noVerse << D::MissingField;
        QTest::newRow("a chat without message") << Header(4) + Identity << D::MissingField;
        QByteArray noUser = Identity;
        noUser.replace("app.user=민수\n", "");
        QTest::newRow("a beacon without user") << Header(3) + noUser << D::MissingField;
        // This UUID is well formed but differs from the one in the header, while the next case is
        // no UUID at all. Both give BadUuid.
        QByteArray otherUuid = SyncBody;
        otherUuid.replace(SenderText, "11111111-2222-3333-4444-555555555555");
        QTest::newRow("another UUID in the text") << Header(2) + otherUuid << D::BadUuid;
        QByteArray noUuid = SyncBody;
        noUuid.replace(SenderText, "../../etc/passwd");
        QTest::newRow("no UUID in the text") << Header(2) + noUuid << D::BadUuid;
    }
    void decode_refusesWhatNoPeerAccepts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TSyncDrop, drop);
        const TSyncDecoded decoded = DecodeSyncPacket(bytes);
        // The packet must be absent whenever a reason is given, so a caller can test it alone.
        QVERIFY(!decoded.packet);
        QCOMPARE(decoded.drop, drop);
    }

    // Variations that must not cost a message. The packet has to come out the same in each row,
    // apart from altVerse, which has its own column because one row leaves it out.
    void decode_takesWhatPeersSend_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("altVerse");
        QTest::newRow("as sent") << Header(2) + SyncBody << u"요 3:16"_s;
        QTest::newRow("protocol 2") << Header(2, 2) + SyncBody << u"요 3:16"_s;
        QByteArray crlf = SyncBody;
        crlf.replace("\n", "\r\n");
        QTest::newRow("CR LF lines") << Header(2) + crlf << u"요 3:16"_s;
        // The text ends at the first NUL. The word behind the padding has no equals sign and would
        // make the packet BadText if it were read.
        QTest::newRow("NUL padding")
            << Header(2) + SyncBody + QByteArray(40, '\0') + "junk" << u"요 3:16"_s;
        // An unknown name is passed over, so a peer may send fields that this decoder has no place
        // for.
        QTest::newRow("a field unknown here") << Header(2) + SyncBody + "app.colour=blue\n"
                                              << u"요 3:16"_s;
        // The lines are removed completely here, not just emptied. The packet is still accepted
        // and altVerse comes out empty.
        QByteArray optional = SyncBody;
        for (const char* line : {"msg.sync.altVerse=요 3:16\n", "app.version=3.7.7\n",
                                 "app.os=Linux\n", "app.device=pc1\n"})
            optional.replace(line, "");
        QTest::newRow("without the optional fields") << Header(2) + optional << QString();
        QByteArray unterminated = SyncBody;
        unterminated.chop(1);
        QTest::newRow("last line unterminated") << Header(2) + unterminated << u"요 3:16"_s;
        // The text is compared as a UUID and not byte by byte, so capital hex digits match the
        // header.
        QByteArray upper = SyncBody;
        upper.replace(SenderText, SenderText.toUpper());
        QTest::newRow("UUID in capitals") << Header(2) + upper << u"요 3:16"_s;
    }
    void decode_takesWhatPeersSend()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, altVerse);
        const TSyncDecoded decoded = DecodeSyncPacket(bytes);
        // This check has to come first: the lines below read through the optional, which is
        // undefined when it is empty.
        QVERIFY(decoded.packet);
        QCOMPARE(decoded.packet->kind, TSyncKind::Sync);
        QCOMPARE(decoded.packet->uuid, Sender);
        QCOMPARE(decoded.packet->verse, u"John.3.16"_s);
        QCOMPARE(decoded.packet->bibleAbbrev, u"KJV"_s);
        QCOMPARE(decoded.packet->user, u"민수"_s);
        QCOMPARE(decoded.packet->altVerse, altVerse);
    }

    void osisReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QList<TOsisVerse>>>("starts");
        using L = QList<TOsisVerse>;
        // No value stands for text that was refused. It is distinct from a list without entries,
        // which no row here expects.
        const std::optional<L> none;
        // With Genesis as 0 and Revelation as 65, John, the 43rd book, has the number 42.
        QTest::newRow("a verse") << u"John.3.16"_s << std::optional(L{{42, 3, 16}});
        QTest::newRow("first and last books")
            << u"Gen.1.1;Rev.22.21"_s << std::optional(L{{0, 1, 1}, {65, 22, 21}});
        QTest::newRow("numbered book") << u"1John.4.8"_s << std::optional(L{{61, 4, 8}});
        // Without a verse the chapter counts from its verse 1.
        QTest::newRow("a chapter") << u"Ps.23"_s << std::optional(L{{18, 23, 1}});
        QTest::newRow("a range counts by its start")
            << u"John.3.16-John.3.18"_s << std::optional(L{{42, 3, 16}});
        QTest::newRow("a range with a bare end")
            << u"John.3.16-18"_s << std::optional(L{{42, 3, 16}});
        // After a comma the bare number takes the book and chapter of the item before it, so "18"
        // becomes John 3:18. After a semicolon a full reference begins again.
        QTest::newRow("a list") << u"John.3.16,18;Rom.1.1"_s
                                << std::optional(L{{42, 3, 16}, {42, 3, 18}, {44, 1, 1}});
        QTest::newRow("blanks around items")
            << u"John.3.16; Rom.1.1"_s << std::optional(L{{42, 3, 16}, {44, 1, 1}});
        QTest::newRow("a book name in other letters") << u"JOHN.3.16"_s << none;
        QTest::newRow("a Korean name") << u"요.3.16"_s << none;
        // John has 21 chapters, and its chapter 3 has 36 verses, so this row and the next each go
        // one past the end.
        QTest::newRow("chapter beyond the book") << u"John.22.1"_s << none;
        QTest::newRow("verse beyond the chapter") << u"John.3.37"_s << none;
        QTest::newRow("verse 0") << u"John.3.0"_s << none;
        QTest::newRow("a sign") << u"John.+3.16"_s << none;
        // The number does not fit into an int. It must be refused and not wrap round to some small
        // verse.
        QTest::newRow("a huge number") << u"John.3.99999999999"_s << none;
        QTest::newRow("a book alone") << u"John"_s << none;
        QTest::newRow("too many parts") << u"John.3.16.1"_s << none;
        // The end of a range does not appear in the result, but it is still checked, and a bad one
        // refuses the whole text.
        QTest::newRow("a bad range end") << u"John.3.16-Foo.1"_s << none;
        QTest::newRow("two dashes") << u"John.3.16-17-18"_s << none;
        QTest::newRow("empty") << QString() << none;
        // The valid verse before the semicolon is not kept: one bad item refuses the list.
        QTest::newRow("an empty item") << u"John.3.16;"_s << none;
    }
    void osisReferences()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QList<TOsisVerse>>, starts);
        QCOMPARE(ParseOsisReferences(text), starts);
    }

    // Goes through all 66 books, so a name that is missing or used twice would show up as a wrong
    // number.
    void osisBookNames_roundTrip()
    {
        for (int book = 0; book < 66; ++book)
            QCOMPARE(BookOfOsisName(OsisBookName(book)), std::optional(book));
        // The verse is always written out. "Ps.23" parses to the same verse but comes back as
        // "Ps.23.1".
        QCOMPARE(OsisReference({18, 23, 1}), u"Ps.23.1"_s);
    }
};

QTEST_GUILESS_MAIN(tst_syncpacket)
#include "tst_syncpacket.moc"
