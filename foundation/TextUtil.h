#pragma once
#include <string>

class TextUtil {
public:
    // Every character with a code of 32 or less or above 126 as "\u" and four
    // lower-case hex digits of its code (UTF-16 units beyond the basic plane);
    // the others as they are.
    static std::string GetUnicode(const std::string& text);
};
