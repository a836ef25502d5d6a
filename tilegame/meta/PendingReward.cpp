/*
 * Keeps owed prizes as a JSON array of [kind, count] pairs under one preferences key. Lines parses
 * and checks that array, Store rewrites it whole, and Add, Collect and CreditStored are built on
 * these two. Crediting and shrinking the record share one PreferencesBatch, so they belong to the
 * same save.
 */
#include "tilegame/meta/PendingReward.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "tilegame/play/ConfigTile.h"

using engine::Log;
using engine::Preferences;

namespace PendingReward {

namespace {

void Store(const std::vector<ConfigItemShopData>& lines) {
    // No lines means no key, which lets the other functions use HasKey as the test for a record.
    if (lines.empty()) {
        Preferences::DeleteKey(kKey);
    } else {
        nlohmann::json arr = nlohmann::json::array();
        // Two ints in braces become a JSON array, not an object. The price is not stored.
        for (const auto& l : lines) arr.push_back({static_cast<int>(l.shopItemType), l.countItem});
        Preferences::SetString(kKey, arr.dump());
    }
    Preferences::Save();
}

bool SameLine(const ConfigItemShopData& a, const ConfigItemShopData& b) {
    return a.shopItemType == b.shopItemType && a.countItem == b.countItem;
}

}  // namespace

int SaturatingAdd(int a, int b) {
    // Added in long long, so 2147483647 + 1 is seen as 2147483648 and clamped to 2147483647.
    const long long s = static_cast<long long>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

// Uses `count` and ignores line.countItem, so a caller can pass a multiplied amount.
void Credit(const ConfigItemShopData& line, int count) {
    auto help = [&](ITEMHELP_TYPE kind) {
        ConfigTile::SetCount_ItemHelp(kind, SaturatingAdd(ConfigTile::GetCount_ItemHelp(kind), count));
    };
    switch (line.shopItemType) {
        case SHOPITEM::COIN: ConfigTile::SetCoin(SaturatingAdd(ConfigTile::currCoin, count)); break;
        case SHOPITEM::UNDO: help(ITEMHELP_TYPE::UNDO); break;
        case SHOPITEM::SUGGEST: help(ITEMHELP_TYPE::SUGGEST); break;
        case SHOPITEM::SHUFFLE: help(ITEMHELP_TYPE::SHUFFLE); break;
        default: break;  // another kind credits nothing
    }
}

std::vector<ConfigItemShopData> Lines() {
    std::vector<ConfigItemShopData> out;
    if (!Preferences::HasKey(kKey)) return out;
    const std::string text = Preferences::GetString(kKey, "");
    // With exceptions off, bad text gives a discarded value instead of a throw.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        Log::Error(std::string("PendingReward: stored ") + kKey + " is not a JSON array; ignored");
        return out;
    }
    for (const auto& e : j) {
        if (!e.is_array() || e.size() != 2 || !e[0].is_number_integer() || !e[1].is_number_integer()) {
            Log::Error("PendingReward: malformed line " + e.dump() + " skipped");
            continue;
        }
        const long long kind = e[0].get<long long>(), count = e[1].get<long long>();
        // Checked before the casts below, so both the enum and the int hold valid values. A bad
        // line is skipped and the rest are still read.
        if (kind < 0 || kind > static_cast<int>(SHOPITEM::SHUFFLE) || count < 0 ||
            count > std::numeric_limits<int>::max()) {
            Log::Error("PendingReward: line " + e.dump() + " out of range, skipped");
            continue;
        }
        ConfigItemShopData line;
        line.shopItemType = static_cast<SHOPITEM>(kind);
        line.countItem = static_cast<int>(count);
        out.push_back(line);
    }
    return out;
}

void Add(const std::vector<ConfigItemShopData>& lines) {
    if (lines.empty()) return;
    auto all = Lines();
    all.insert(all.end(), lines.begin(), lines.end());
    Store(all);
}

void Collect(const std::vector<ConfigItemShopData>& lines, int multiplier) {
    engine::PreferencesBatch batch;
    auto stored = Lines();
    const bool hadRecord = Preferences::HasKey(kKey);
    for (const auto& line : lines) {
        const long long n = static_cast<long long>(line.countItem) * multiplier;
        Credit(line, n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(n));
        // Matches the unmultiplied count: a line of 50 collected with multiplier 2 credits 100 but
        // removes a stored 50. One match goes per line, so an equal second prize stays pending;
        // the break also avoids using the erased iterator.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            if (SameLine(*it, line)) {
                stored.erase(it);
                break;
            }
    }
    if (hadRecord) Store(stored);
}

// A malformed record yields no lines, so it credits nothing, returns 0 and is still deleted by
// Store.
int CreditStored() {
    if (!Preferences::HasKey(kKey)) return 0;
    auto stored = Lines();
    Log::Debug(Log::Cat("PendingReward: crediting ", stored.size(), " line(s) left from the last run"));
    engine::PreferencesBatch batch;
    for (const auto& line : stored) Credit(line, line.countItem);
    Store({});
    return static_cast<int>(stored.size());
}

}  // namespace PendingReward
