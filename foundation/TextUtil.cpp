/*
 * Decodes the text to code points and writes each one either as it is or as an escape, so the
 * result is printable ASCII without spaces.
 */
#include "foundation/TextUtil.h"

#include <cstdio>

#include "engine/ui/Font.h"

std::string TextUtil::GetUnicode(const std::string& text) {
    std::string out;
    auto unit = [&out](unsigned code) {
        // Six characters and the closing zero fit; the mask keeps the code to four digits.
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", code & 0xFFFF);
        out += buf;
    };
    for (char32_t c : engine::DecodeUtf8(text)) {
        if (c > 32 && c <= 126) out += static_cast<char>(c);
        else if (c > 0xFFFF) {
            // A code above 0xFFFF needs two units, ten bits in each. For 0x1F600 the rest is
            // 0xF600, which gives d83d and then de00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else unit(c);
    }
    return out;
}
