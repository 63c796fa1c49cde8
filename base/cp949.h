#pragma once

// CP949 by a fixed table, the same on every platform: the files without a byte-order mark are
// CP949, and neither their text nor its speed may depend on the converters a Qt build carries.
// The table is generated from the system's iconv by scripts/gen-cp949.py (base/cp949table.cpp).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The character of each byte 0x80..0xFF on its own, and of each two bytes from a first byte
// 0x80..0xFF, at (first - 0x80) << 8 | second; 0 where there is none. No two byte forms give
// the same character.
extern const char16_t Cp949HighBytes[128];
extern const char16_t Cp949Pairs[128 * 256];

// One character read at a position: a two-byte sequence when the bytes form one, otherwise one
// byte, which is U+FFFD when it is not a character.
struct TCp949Character {
    char16_t unit;
    int length;
};

inline TCp949Character Cp949CharacterAt(const unsigned char* bytes, qsizetype size)
{
    const unsigned char byte = bytes[0];
    if (byte < 0x80)
        return {byte, 1};
    if (size > 1) {
        if (const char16_t c = Cp949Pairs[(byte - 0x80) << 8 | bytes[1]])
            return {c, 2};
    }
    const char16_t c = Cp949HighBytes[byte - 0x80];
    return {c ? c : char16_t(QChar::ReplacementCharacter), 1};
}

// Every byte that does not start a character becomes U+FFFD and decoding goes on with the next.
QString DecodeCp949(QByteArrayView bytes);
// The same text as UTF-8, written to out, which must have room for three bytes per byte read;
// returns the end of what was written.
char* WriteCp949AsUtf8(QByteArrayView bytes, char* out);

// The CP949 bytes of a text; none when one of its characters has no CP949 form. Since every
// character has one form at most, the text occurs in decoded CP949 only where these bytes
// occur.
std::optional<QByteArray> EncodeCp949(QStringView text);
