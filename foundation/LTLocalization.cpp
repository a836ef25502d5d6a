/*
 * Keeps a table's raw CSV bytes and rebuilds one key-to-text map from them at each language
 * change. The constructor only stores the bytes, so lookups find nothing until SetLanguage has
 * run.
 */
#include "foundation/LTLocalization.h"

#include "engine/core/Log.h"
#include "foundation/CsvReader.h"
#include "foundation/FileUtil.h"
#include "foundation/SystemLanguage.h"

using engine::Log;

LTLocalization::LTLocalization(std::string data, std::string src) : dataContent(std::move(data)), source(std::move(src)) {}

// The pointer aims into the map, so the next SetLanguage, which clears the map, makes it invalid.
const std::string* LTLocalization::Find(const std::string& key) const {
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
}

void LTLocalization::SetLanguage(int lan) {
    language = lan;
    texts.clear();
    auto rows = CsvReader::Parse(FileUtil::DecodeUtf8(dataContent), source);
    std::string code = LanguageColumnCode(lan);
    if (rows.empty()) {
        Log::Error("LTLocalization " + source + ": no header row, language=" + SystemLanguageName(lan));
        return;
    }
    const auto& header = rows.front();
    // Column 0 holds the keys, so the search starts at 1 and 0 can stand for "not found".
    size_t col = 0;
    for (size_t k = 1; k < header.size(); ++k) {
        if (header[k] == code) {
            col = k;
            break;
        }
    }
    if (col == 0) {
        Log::Error("LTLocalization " + source + ": no column for language=" + SystemLanguageName(lan) +
                   " code=" + code);
        return;
    }
    int shortRows = 0, duplicates = 0;
    for (auto& row : rows) {
        if (row.size() <= col) {
            // Only the first five are logged one by one; with 8 short rows the closing line
            // reports 3 more.
            if (++shortRows <= 5) Log::Error("LTLocalization " + source + ": row without a " + code + " text, key=" + row[0]);
            continue;
        }
        // emplace leaves an existing entry alone, so the first row of a key wins.
        if (!texts.emplace(row[0], row[col]).second) {
            if (++duplicates <= 5) Log::Error("LTLocalization " + source + ": repeated key " + row[0] + " ignored");
        }
    }
    if (shortRows > 5) Log::Error("LTLocalization " + source + ": " + std::to_string(shortRows - 5) + " more short rows");
    if (duplicates > 5)
        Log::Error("LTLocalization " + source + ": " + std::to_string(duplicates - 5) + " more repeated keys");
}
