#include "base/cp949.h"

#include "base/utf8.h"

#include <array>
#include <memory>

namespace
{

// The byte form of every character: a byte, or lead << 8 | trail; 0 for none (U+0000 is its
// own byte, handled before the lookup).
using TCp949Forms = std::array<quint16, 65536>;

const TCp949Forms& Cp949Forms()
{
    // Only writing and searching need it, so reading does not pay for building it.
    static const std::unique_ptr<const TCp949Forms> forms = [] {
        auto built = std::make_unique<TCp949Forms>();
        for (int byte = 1; byte < 0x80; ++byte)
            (*built)[byte] = quint16(byte);
        for (int byte = 0x80; byte < 0x100; ++byte) {
            if (const char16_t c = Cp949HighBytes[byte - 0x80])
                (*built)[c] = quint16(byte);
        }
        for (int pair = 0; pair < 128 * 256; ++pair) {
            if (const char16_t c = Cp949Pairs[pair])
                (*built)[c] = quint16(0x8000 + pair);
        }
        return built;
    }();
    return *forms;
}

} // namespace

QString DecodeCp949(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const TCp949Character c = Cp949CharacterAt(in + i, size - i);
        *out++ = c.unit;
        i += c.length;
    }
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}

// CP949 has no character outside the Basic Multilingual Plane, so no surrogate is written.
char* WriteCp949AsUtf8(QByteArrayView bytes, char* out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const TCp949Character c = Cp949CharacterAt(in + i, size - i);
        out = WriteUtf8(c.unit, out);
        i += c.length;
    }
    return out;
}

std::optional<QByteArray> EncodeCp949(QStringView text)
{
    const TCp949Forms& forms = Cp949Forms();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        const quint16 form = unit == 0 ? 0 : forms[unit];
        if (unit != 0 && form == 0)
            return std::nullopt;
        if (form > 0xFF)
            bytes.append(char(form >> 8));
        bytes.append(char(form & 0xFF));
    }
    return bytes;
}
