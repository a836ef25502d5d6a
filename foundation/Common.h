#pragma once
// Static helpers shared across the framework: the blank-text test, number and
// colour texts, and the app-information questions.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Common {
public:
    // True for an empty text or exactly one space; anything else, even two
    // spaces, is not blank. A null pointer is blank.
    static bool BlankString(std::string_view str);
    static bool BlankString(const char* str);
    static bool isBlankString(std::string_view str) { return BlankString(str); }

    // Decimal integer (surrounding spaces allowed); 0 when it does not parse
    // or does not fit 32 bits.
    static int String2Int(std::string_view str);

    // "r,g,b[,a]", each 0..255 (parts outside are clamped). A blank text is
    // opaque black; a missing or unparsable part counts as 0; alpha is 255
    // when absent.
    static engine::Color RGBString2ColorA(std::string_view str);
    // "r,g,b" with alpha 1.
    static engine::Color RGBString2Color(std::string_view str);
    // Part `index` parsed as an integer over 255; 0 past the end.
    static float GetRGB(const std::vector<std::string>& parts, size_t index);

    // The app name from the app-information bridge; blank when it has none.
    static std::string GetAppName();
};
