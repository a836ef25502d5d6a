/*
 * Answers image queries from one parsed JSON table and converts borders between text and Vector4.
 * Queries test IsHasKey or HasRoot before touching rootJson, so an unknown key gives an empty or
 * zero result. SetImageBoard writes the same comma form that ParseBoard reads, with fractions cut
 * off.
 */
#include "foundation/ImageResInternal.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/Common.h"

using engine::Log;

namespace {
// Toward zero; out-of-range and non-finite values give the nearest int or 0.
int Truncate(float v) {
    if (!std::isfinite(v)) return 0;
    // As a float this limit is 2147483648, one above the largest int, so the test must include
    // equality. Converting an out-of-range float to int is undefined, hence both bounds come
    // before the cast.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

std::string ImageResInternal::GetImage(const std::string& key) const {
    if (!IsHasKey(key)) {
        Log::Debug("GetImage _NO_KEY_ =" + key);
        return "";
    }
    return JsonUtil::GetString(JsonUtil::GetJsonData(rootJson, key), KEY_PATH);
}

std::string ImageResInternal::GetImageBoardString(const std::string& key) const {
    if (!IsHasKey(key)) return "";
    return JsonUtil::GetString(JsonUtil::GetJsonData(rootJson, key), KEY_BOARD);
}

bool ImageResInternal::IsHasBoard(const std::string& key) const {
    if (!IsHasKey(key)) return false;
    return JsonUtil::ContainsKey(JsonUtil::GetJsonData(rootJson, key), KEY_BOARD);
}

Vector4 ImageResInternal::GetImageBoard(const std::string& key) const { return ParseBoard(GetImageBoardString(key)); }

std::string ImageResInternal::FindKeyByPath(const std::string& path) const {
    if (!HasRoot()) return "";
    for (auto it = rootJson.begin(); it != rootJson.end(); ++it) {
        const JsonData& entry = it.value();
        // An entry without a path member is skipped, so searching for "" does not match it.
        if (JsonUtil::ContainsKey(entry, KEY_PATH) && JsonUtil::GetString(entry, KEY_PATH) == path) return it.key();
    }
    return "";
}

void ImageResInternal::SetImageBoard(const std::string& key, Vector4 board) {
    // Indexing adds a missing member, as the board assignment below relies on, so an unknown key
    // must leave first.
    if (!IsHasKey(key)) return;
    JsonData& entry = rootJson[key];
    if (!entry.is_object() || entry.contains(KEY_BOARD)) return;
    // The border (12.9, 4, 0, -3.7) is stored as "12,4,0,-3".
    entry[KEY_BOARD] = std::to_string(Truncate(board.x)) + "," + std::to_string(Truncate(board.y)) + "," +
                       std::to_string(Truncate(board.z)) + "," + std::to_string(Truncate(board.w));
}

// Fills x, y, z, w from left to right. "10,20" gives 10,20,0,0; "1,,3,4" gives 1,0,3,4; a fifth
// number is ignored.
Vector4 ImageResInternal::ParseBoard(const std::string& text) {
    Vector4 v;
    float* out[4] = {&v.x, &v.y, &v.z, &v.w};
    size_t start = 0;
    for (int k = 0; k < 4 && start <= text.size(); ++k) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        *out[k] = static_cast<float>(Common::String2Int(part));
        if (comma == std::string::npos) break;
        // After a trailing comma start equals the text size, which substr still accepts and
        // answers with an empty part.
        start = comma + 1;
    }
    return v;
}
