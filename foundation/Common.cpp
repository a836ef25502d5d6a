#include "foundation/Common.h"

#include <algorithm>
#include <charconv>

bool Common::BlankString(std::string_view str) { return str.empty() || str == " "; }

bool Common::BlankString(const char* str) { return str == nullptr || BlankString(std::string_view(str)); }

int Common::String2Int(std::string_view str) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!str.empty() && isSpace(str.front())) str.remove_prefix(1);
    while (!str.empty() && isSpace(str.back())) str.remove_suffix(1);
    if (!str.empty() && str.front() == '+') str.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(str.data(), str.data() + str.size(), value);
    if (ec != std::errc() || ptr != str.data() + str.size() || str.empty()) return 0;
    return value;
}

namespace {
std::vector<std::string> SplitComma(std::string_view str) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = str.find(',', start);
        if (comma == std::string_view::npos) {
            parts.emplace_back(str.substr(start));
            break;
        }
        parts.emplace_back(str.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}
}  // namespace

float Common::GetRGB(const std::vector<std::string>& parts, size_t index) {
    if (index >= parts.size()) return 0;
    int v = std::clamp(String2Int(parts[index]), 0, 255);
    return static_cast<float>(v) / 255.0f;
}

engine::Color Common::RGBString2ColorA(std::string_view str) {
    if (BlankString(str)) return engine::Color::Black();
    auto parts = SplitComma(str);
    engine::Color c{GetRGB(parts, 0), GetRGB(parts, 1), GetRGB(parts, 2), 1.0f};
    if (parts.size() > 3) c.a = GetRGB(parts, 3);
    return c;
}

engine::Color Common::RGBString2Color(std::string_view str) {
    auto parts = SplitComma(str);
    return {GetRGB(parts, 0), GetRGB(parts, 1), GetRGB(parts, 2), 1.0f};
}
