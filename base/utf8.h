#pragma once

#include <QtGlobal>

#include <cstring>

// One character as UTF-8, written where out points; returns the place after it. Inline: the
// search writes every hit through it.
inline char* WriteUtf8(char32_t c, char* out)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | c >> 6);
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | c >> 12);
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | c >> 18);
        *out++ = char(0x80 | (c >> 12 & 0x3F));
        *out++ = char(0x80 | (c >> 6 & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// The UTF-16 length of bytes that are valid UTF-8 as Qt's decoder reads them, or -1 where they
// are not: a sequence cut short, overlong, for a surrogate or past U+10FFFF, a stray
// continuation byte. Eight ASCII bytes at a time; a Hangul syllable in one step.
inline qsizetype Utf16LengthOfUtf8(const char* data, qsizetype size)
{
    const auto* at = reinterpret_cast<const unsigned char*>(data);
    const auto* end = at + size;
    const auto follows = [&](int count) {
        if (end - at <= count)
            return false;
        for (int i = 1; i <= count; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
        }
        return true;
    };
    qsizetype units = 0;
    while (at < end) {
        if (end - at >= 8) {
            unsigned long long eight;
            std::memcpy(&eight, at, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                at += 8;
                units += 8;
                continue;
            }
        }
        const unsigned char lead = *at;
        if (lead < 0x80) {
            at += 1;
        } else if (lead < 0xC2) {
            return -1;
        } else if (lead < 0xE0) {
            if (!follows(1))
                return -1;
            at += 2;
        } else if (lead < 0xF0) {
            if (!follows(2) || (lead == 0xE0 && at[1] < 0xA0) || (lead == 0xED && at[1] > 0x9F))
                return -1;
            at += 3;
        } else if (lead < 0xF5) {
            if (!follows(3) || (lead == 0xF0 && at[1] < 0x90) || (lead == 0xF4 && at[1] > 0x8F))
                return -1;
            at += 4;
            ++units; // a surrogate pair
        } else {
            return -1;
        }
        ++units;
    }
    return units;
}
