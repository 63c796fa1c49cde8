#include "base/cp949.h"

#include <QStringDecoder>

#include <array>
#include <memory>
#include <vector>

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

// By character: how many byte forms decode to it, and the last one (a byte or lead << 8 |
// trail). Only searching needs it, so reading does not pay for it.
struct TCp949Forms {
    std::array<quint8, 65536> forms{};
    std::array<quint16, 65536> form{};
};

char16_t SingleCharacterOrZero(QStringView decoded)
{
    return decoded.size() == 1 && decoded[0] != QChar(Replacement) ? decoded[0].unicode() : 0;
}

// Byte sequences, each followed by a line feed, go through the converter in one call: an
// invalid sequence never swallows the line feed, so the output splits back into one piece per
// sequence. The character of each piece, or 0.
std::vector<char16_t> DecodeEachSequence(const QByteArray& sequences)
{
    QStringDecoder decoder("windows-949");
    const QString decoded = decoder.decode(sequences);
    std::vector<char16_t> characters;
    characters.reserve(size_t(sequences.count('\n')));
    const QStringView all(decoded);
    qsizetype start = 0;
    for (qsizetype end = 0; end < all.size(); ++end) {
        if (all[end] != u'\n')
            continue;
        characters.push_back(SingleCharacterOrZero(all.sliced(start, end - start)));
        start = end + 1;
    }
    return characters;
}

// Bytes below 0x80 stand for themselves.
void FillSingleBytes(TCp949Table& table)
{
    QByteArray bytes;
    for (int byte = 0x80; byte < 256; ++byte) {
        bytes.append(char(byte));
        bytes.append('\n');
    }
    const std::vector<char16_t> characters = DecodeEachSequence(bytes);
    Q_ASSERT(characters.size() == 0x80);
    for (int byte = 0x80; byte < 256; ++byte)
        table.single[byte] = characters[byte - 0x80];
}

void FillPairs(TCp949Table& table)
{
    constexpr int PairCount =
        (LastLeadByte - FirstLeadByte + 1) * (LastTrailByte - FirstTrailByte + 1);
    QByteArray pairs(PairCount * 3, Qt::Uninitialized);
    char* out = pairs.data();
    for (int lead = FirstLeadByte; lead <= LastLeadByte; ++lead) {
        for (int trail = FirstTrailByte; trail <= LastTrailByte; ++trail) {
            *out++ = char(lead);
            *out++ = char(trail);
            *out++ = '\n';
        }
    }
    const std::vector<char16_t> characters = DecodeEachSequence(pairs);
    size_t next = 0;
    for (int lead = FirstLeadByte; lead <= LastLeadByte; ++lead) {
        for (int trail = FirstTrailByte; trail <= LastTrailByte; ++trail)
            table.pair[lead << 8 | trail] = characters.at(next++);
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

void AddForm(TCp949Forms& forms, char16_t c, quint16 bytes)
{
    if (forms.forms[c] < 2)
        ++forms.forms[c];
    forms.form[c] = bytes;
}

const TCp949Forms& Cp949Forms()
{
    static const std::unique_ptr<const TCp949Forms> forms = [] {
        const TCp949Table& table = Cp949Table();
        auto built = std::make_unique<TCp949Forms>();
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t c = byte < 0x80 ? char16_t(byte) : table.single[byte];
            if (byte < 0x80 || c)
                AddForm(*built, c, quint16(byte));
        }
        for (int pair = 0; pair < 65536; ++pair) {
            if (const char16_t c = table.pair[pair])
                AddForm(*built, c, quint16(pair));
        }
        return built;
    }();
    return *forms;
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

std::optional<QByteArray> EncodeCp949Exactly(QStringView text)
{
    const TCp949Forms& table = Cp949Forms();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (table.forms[unit] != 1)
            return std::nullopt;
        const quint16 form = table.form[unit];
        if (form > 0xFF)
            bytes.append(char(form >> 8));
        bytes.append(char(form & 0xFF));
    }
    return bytes;
}
