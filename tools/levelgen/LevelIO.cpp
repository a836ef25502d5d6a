/*
 * Converts a Level to JSON text and reads such text back. Reading passes each value through small
 * accessors that check its type and range and throw Bad with the path of the offending value, such
 * as floors[2].offset. LevelFromJson catches these and turns them into a false return with a
 * message, to which LoadLevelFile adds the file's path. World lengths are decimals in the text but
 * whole tenths in memory, so writer and reader must convert in matching ways and agree on the key
 * spellings.
 */
#include "tools/levelgen/LevelIO.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/levelgen/NumberText.h"

namespace levelgen {
namespace {

using nlohmann::json;

// Carries a finished message from an accessor to LevelFromJson. It does not derive from
// std::exception, so an accessor called outside that try block would escape the usual handlers.
struct Bad {
    std::string what;
};

// The result refers into obj, so the parsed document must stay alive while it is used.
const json& Field(const json& obj, const char* key, const std::string& where) {
    if (!obj.is_object() || !obj.contains(key)) throw Bad{where + ": missing \"" + key + "\""};
    return obj.at(key);
}

// Accepts only numbers written as integers: 3.0 is refused although it is whole.
int Int(const json& v, const std::string& where) {
    if (!v.is_number_integer()) throw Bad{where + " is not an integer"};
    const auto i = v.get<long long>();
    // The limit is applied to the long long, before the cast, so narrowing to int cannot change
    // the value.
    if (i < -1000000 || i > 1000000) throw Bad{where + " is out of range"};
    return static_cast<int>(i);
}

double Real(const json& v, const std::string& where) {
    if (!v.is_number()) throw Bad{where + " is not a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw Bad{where + " is not finite"};
    return d;
}

// A world length that must be a whole number of tenths.
int TenthsOf(const json& v, const std::string& where) {
    // Example: 0.6 becomes 6 and is accepted, while 1.25 becomes 12.5, lies 0.5 from the nearest
    // whole number and is refused.
    const double d = Real(v, where) * 10.0;
    if (std::fabs(d) > 1e6) throw Bad{where + " is out of range"};
    const double r = std::round(d);
    // Most decimal tenths have no exact binary form, so the product may miss the whole number by a
    // tiny amount; an exact comparison could refuse good input.
    if (std::fabs(d - r) > 1e-6) throw Bad{where + " is not a multiple of 0.1"};
    return static_cast<int>(r);
}

const json& Array(const json& v, const std::string& where) {
    if (!v.is_array()) throw Bad{where + " is not a list"};
    return v;
}

// Calls read with each element and its indexed path, such as kinds[2], so Int and Real serve for
// lists as well as single values. The first bad element ends the whole read by throwing.
template <typename T, typename F>
std::vector<T> ListOf(const json& v, const std::string& where, F read) {
    std::vector<T> out;
    const json& a = Array(v, where);
    for (size_t i = 0; i < a.size(); ++i) out.push_back(read(a[i], where + "[" + std::to_string(i) + "]"));
    return out;
}

}  // namespace

std::string LevelFileName(int number) { return "Level" + std::to_string(number) + ".json"; }

std::string LevelToJson(const Level& level) {
    std::string s;
    s += "{\"level\": " + std::to_string(level.number) + ",\n";
    // The origin keeps its decimal even when whole: 30 tenths is written 3.0, whereas a floor
    // offset of zero is written plain 0.
    s += " \"origin\": [" + TenthsText(level.originXTenths, true) + ", " + TenthsText(level.originYTenths, true) + "],\n";
    s += " \"floors\": [\n";
    for (size_t f = 0; f < level.floors.size(); ++f) {
        const Floor& fl = level.floors[f];
        // Floor offsets are held as counts of half cells; multiplying by kHalfCellTenths reverses
        // the division in LevelFromJson.
        s += "  {\"offset\": [" + TenthsText(fl.offsetX * kHalfCellTenths, false) + ", " +
             TenthsText(fl.offsetY * kHalfCellTenths, false) + "], \"cells\": [";
        for (size_t i = 0; i < fl.cells.size(); ++i) {
            if (i) s += ",";
            s += "[" + std::to_string(fl.cells[i].x) + "," + std::to_string(fl.cells[i].y) + "]";
        }
        s += "]}";
        // JSON allows no trailing comma, so the last floor gets only a line break.
        s += f + 1 < level.floors.size() ? ",\n" : "\n";
    }
    s += " ],\n";
    s += " \"kinds\": " + ListText(level.kinds) + ",\n";
    const ScoreConfig& c = level.config;
    char timeA[32];
    // Only one decimal survives: a timeA of 2.34 is written as 2.3 and reads back as 2.3.
    std::snprintf(timeA, sizeof timeA, "%.1f", c.timeA);
    // These keys, including the spelling listScrore_Stars, must match the ones LevelFromJson asks
    // for, since a missing key is an error there.
    s += " \"configLevelGame\": {\"timeA\": " + std::string(timeA) +
         ", \"listScrore_Stars\": " + ListText(c.stars) +
         ", \"listRewards_CoinValue\": " + ListText(c.coinValues) +
         ", \"listXReward_Value\": " + ListText(c.xRewardValues) +
         ", \"listXReward_Percent\": " + ListText(c.xRewardPercents) + "}\n";
    s += "}\n";
    return s;
}

// Checks form, not sense: four-value scoring lists, duplicate cells and the like are left to
// CheckLevelRules. Unknown keys are ignored, because only the named ones are looked up.
bool LevelFromJson(const std::string& text, Level& out, std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
        return false;
    }
    try {
        if (!doc.is_object()) throw Bad{"the file is not a JSON object"};
        // Filled locally and moved to out at the very end, so a half-read level never reaches the
        // caller.
        Level lv;
        lv.number = Int(Field(doc, "level", "level file"), "level");
        const json& origin = Array(Field(doc, "origin", "level file"), "origin");
        // The size must be known before indexing, because reading past the end of a const json
        // array is undefined.
        if (origin.size() != 2) throw Bad{"origin is not a pair"};
        lv.originXTenths = TenthsOf(origin[0], "origin[0]");
        lv.originYTenths = TenthsOf(origin[1], "origin[1]");

        const json& floors = Array(Field(doc, "floors", "level file"), "floors");
        for (size_t f = 0; f < floors.size(); ++f) {
            const std::string where = "floors[" + std::to_string(f) + "]";
            Floor fl;
            const json& off = Array(Field(floors[f], "offset", where), where + ".offset");
            if (off.size() != 2) throw Bad{where + ".offset is not a pair"};
            int half[2];
            for (int a = 0; a < 2; ++a) {
                const int t = TenthsOf(off[a], where + ".offset");
                // With only these two values allowed, the division below yields exactly 0 or 1.
                if (t != 0 && t != kHalfCellTenths) throw Bad{where + ".offset values must be 0 or 0.6"};
                half[a] = t / kHalfCellTenths;
            }
            fl.offsetX = half[0];
            fl.offsetY = half[1];
            const json& cells = Array(Field(floors[f], "cells", where), where + ".cells");
            for (size_t i = 0; i < cells.size(); ++i) {
                const std::string cw = where + ".cells[" + std::to_string(i) + "]";
                if (!cells[i].is_array() || cells[i].size() != 2) throw Bad{cw + " is not a pair of integers"};
                fl.cells.push_back({Int(cells[i][0], cw), Int(cells[i][1], cw)});
            }
            lv.floors.push_back(std::move(fl));
        }
        lv.kinds = ListOf<int>(Field(doc, "kinds", "level file"), "kinds", Int);

        const json& cfg = Field(doc, "configLevelGame", "level file");
        lv.config.timeA = Real(Field(cfg, "timeA", "configLevelGame"), "timeA");
        lv.config.stars = ListOf<double>(Field(cfg, "listScrore_Stars", "configLevelGame"), "listScrore_Stars", Real);
        lv.config.coinValues =
            ListOf<int>(Field(cfg, "listRewards_CoinValue", "configLevelGame"), "listRewards_CoinValue", Int);
        lv.config.xRewardValues =
            ListOf<int>(Field(cfg, "listXReward_Value", "configLevelGame"), "listXReward_Value", Int);
        lv.config.xRewardPercents =
            ListOf<int>(Field(cfg, "listXReward_Percent", "configLevelGame"), "listXReward_Percent", Int);
        out = std::move(lv);
        return true;
    } catch (const Bad& b) {
        error = b.what;
        return false;
    } catch (const json::exception& e) {
        // Catches what the library itself throws while values are fetched, so its exceptions also
        // end as an error text.
        error = std::string("unexpected JSON content: ") + e.what();
        return false;
    }
}

bool LoadLevelFile(const std::string& path, Level& out, std::string& error) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file arrives here as empty text and fails as malformed JSON.
    if (!LevelFromJson(ss.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace levelgen
