#include "base/cp949.h"

#include <QStringDecoder>

#include <array>
#include <memory>

namespace
{

constexpr char16_t Replacement = QChar::ReplacementCharacter;
constexpr int FirstLeadByte = 0x81;
constexpr int LastLeadByte = 0xFE;
constexpr int FirstTrailByte = 0x41;
constexpr int LastTrailByte = 0xFE;

// One entry per byte and per two-byte sequence (lead << 8 | trail); 0 means "not a character".
struct TCp949Table {
    std::array<char16_t, 256> single{};
    std::array<char16_t, 65536> pair{};
};

char16_t SingleCharacterOrZero(QStringView decoded)
{
    return decoded.size() == 1 && decoded[0] != QChar(Replacement) ? decoded[0].unicode() : 0;
}

void FillSingleBytes(TCp949Table& table)
{
    for (int byte = 0; byte < 256; ++byte) {
        QStringDecoder decoder("windows-949", QStringConverter::Flag::Stateless);
        const char c = char(byte);
        table.single[byte] = SingleCharacterOrZero(QString(decoder.decode(QByteArrayView(&c, 1))));
    }
}

// All pairs go through the converter in one call, each followed by a line feed: an invalid
// pair never swallows the line feed, so the output splits back into one piece per pair.
void FillPairs(TCp949Table& table)
{
    QByteArray pairs;
    for (int lead = FirstLeadByte; lead <= LastLeadByte; ++lead) {
        for (int trail = FirstTrailByte; trail <= LastTrailByte; ++trail) {
            pairs.append(char(lead));
            pairs.append(char(trail));
            pairs.append('\n');
        }
    }
    QStringDecoder decoder("windows-949");
    const QString decoded = decoder.decode(pairs);
    qsizetype start = 0;
    for (int lead = FirstLeadByte; lead <= LastLeadByte; ++lead) {
        for (int trail = FirstTrailByte; trail <= LastTrailByte; ++trail) {
            const qsizetype end = decoded.indexOf(u'\n', start);
            Q_ASSERT(end >= 0);
            table.pair[lead << 8 | trail] =
                SingleCharacterOrZero(QStringView(decoded).sliced(start, end - start));
            start = end + 1;
        }
    }
}

const TCp949Table& Cp949Table()
{
    static const std::unique_ptr<const TCp949Table> table = [] {
        auto built = std::make_unique<TCp949Table>();
        FillSingleBytes(*built);
        FillPairs(*built);
        return built;
    }();
    return *table;
}

} // namespace

QString DecodeCp949(QByteArrayView bytes)
{
    const TCp949Table& table = Cp949Table();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char byte = in[i];
        if (byte < 0x80) {
            *out++ = byte;
            ++i;
            continue;
        }
        if (i + 1 < size) {
            if (const char16_t c = table.pair[byte << 8 | in[i + 1]]) {
                *out++ = c;
                i += 2;
                continue;
            }
        }
        const char16_t c = table.single[byte];
        *out++ = c ? c : Replacement;
        ++i;
    }
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}
