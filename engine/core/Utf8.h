#pragma once
// Strict UTF-8 reading for checks on outside text: no overlong forms, no
// surrogates, nothing past U+10FFFF.
#include <cstddef>
#include <cstdint>

namespace engine::utf8 {

// Length (1 to 4) of the well-formed sequence at `p`, with its code point in
// `cp`; 0 when the bytes there are not one.
inline size_t SequenceLength(const unsigned char* p, const unsigned char* end, uint32_t& cp) {
    const unsigned char c = *p;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t extra;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - p) <= extra) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 1; i <= extra; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    return extra + 1;
}

// C0 and C1 control characters and DEL.
inline bool IsControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// Characters that reorder the text shown around them.
inline bool IsBidiControl(uint32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace engine::utf8
