#pragma once
#include <string>

class StringUtil {
public:
    // The text between the first `head` and the next `end` after it; "" when
    // either is missing.
    static std::string GetMidString(const std::string& text, const std::string& head, const std::string& end) {
        size_t h = text.find(head);
        if (h == std::string::npos) return "";
        size_t start = h + head.size();
        size_t e = text.find(end, start);
        if (e == std::string::npos) return "";
        return text.substr(start, e - start);
    }
};
