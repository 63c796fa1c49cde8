#pragma once

#include <QtGlobal>

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
// continuation byte. Sixteen bytes at a time where SSE2 is there and they hold only ASCII and
// three-byte sequences (Hangul, Hanja), eight ASCII bytes at a time otherwise.
inline qsizetype Utf16LengthOfUtf8(const char* data, qsizetype size)
{
    qsizetype units = 0;
    qsizetype start = 0;
#ifdef __SSE2__
    // Each continuation byte must stand one or two bytes after a lead of three; expected holds
    // the continuations the last block's leads still want at the next block's first two bytes.
    unsigned expected = 0;
    const __m128i flip = _mm_set1_epi8(char(0x80)); // unsigned order as signed
    for (; size - start >= 17; start += 16) {
        const __m128i block =
            _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start)), flip);
        const __m128i next = _mm_xor_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start + 1)), flip);
        const __m128i ascii = _mm_cmplt_epi8(block, _mm_setzero_si128());
        const __m128i continuation =
            _mm_andnot_si128(ascii, _mm_cmplt_epi8(block, _mm_set1_epi8(0x40)));
        const __m128i lead = _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(0x5F)),
                                           _mm_cmplt_epi8(block, _mm_set1_epi8(0x70)));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(ascii, continuation), lead)) != 0xFFFF)
            break;
        // E0 wants a second byte from A0 on (else overlong), ED one up to 9F (else a surrogate).
        const __m128i low = _mm_cmplt_epi8(next, _mm_set1_epi8(0x20));
        const __m128i wrong =
            _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(0x60)), low),
                         _mm_andnot_si128(low, _mm_cmpeq_epi8(block, _mm_set1_epi8(0x6D))));
        const unsigned leads = unsigned(_mm_movemask_epi8(lead));
        const unsigned wanted = (leads << 1 | leads << 2) | expected;
        const unsigned continuations = unsigned(_mm_movemask_epi8(continuation));
        if (continuations != (wanted & 0xFFFF) || _mm_movemask_epi8(wrong) != 0)
            return -1;
        expected = wanted >> 16;
        units += 16 - std::popcount(continuations);
    }
    // The bytes of a sequence the last block began are read again below.
    if (expected == 3) {
        start -= 1;
        units -= 1;
    } else if (expected == 1) {
        start -= 2;
        units -= 1;
    }
#endif
    const auto* at = reinterpret_cast<const unsigned char*>(data) + start;
    const auto* end = reinterpret_cast<const unsigned char*>(data) + size;
    const auto follows = [&](int count) {
        if (end - at <= count)
            return false;
        for (int i = 1; i <= count; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
        }
        return true;
    };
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
