/*
 * Keeps the player's progress and settings in Preferences, with working copies of some of them in
 * static fields. Changes to coins, level stars and the reached level start from the copies, so
 * these must be filled before the first change, or stored progress is overwritten from the
 * defaults. Most setters save at once; the piggy bank's level share is stored first and saved
 * later by SavePiggyBank. Coins, spin time and piggy bank also fire an event after the new value
 * is in place. Damaged stored numbers are reported and replaced by a usable value, so callers need
 * no checks of their own.
 */
#include "tilegame/play/ConfigTile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "foundation/SaturatingMath.h"
#include "tilegame/play/GamePlayManager.h"

using engine::Log;
using engine::Preferences;

bool ConfigTile::isShowStarterPack = true;
THEME_TYPE ConfigTile::currTheme = THEME_TYPE::fruits;
std::vector<START_MOVE_TYPE> ConfigTile::listStartMoveType;
GAME_STATE ConfigTile::gameState = GAME_STATE::START;
TileEvent<int> ConfigTile::OnChangeCoin;
// GetCoin does not fill this copy; SetCoin does.
int ConfigTile::currCoin = 0;
bool ConfigTile::isSound = true;
bool ConfigTile::isMusic = true;
int ConfigTile::SPIN_PRICE = 150;
TileEvent<> ConfigTile::OnChangeSpin_LastTime;
int ConfigTile::currPiggyBankCoin = 0;
int ConfigTile::ADD_PIGGYBANK_COIN = 5;
int ConfigTile::PIGGYBANK_COIN_MAX = 2000;
int ConfigTile::PIGGYBANK_COIN_MIN = 1000;
int ConfigTile::PIGGYBANK_COIN_xVALUE = 1;
TileEvent<> ConfigTile::OnChange_PiggyBank_Coin;
int ConfigTile::CHEST_STAR_MAX = 15;
// Best stars by level number. Being an ordered map, it is written out in level order.
std::map<int, int> ConfigTile::currDic_LevelStars;
bool ConfigTile::isHackMode = false;
bool ConfigTile::isSelectLevel = false;
int ConfigTile::currSelectLevel = 1;
int ConfigTile::currLevel = 1;
bool ConfigTile::isShowTut2 = false;
bool ConfigTile::isShowTut3 = false;
bool ConfigTile::isShowTut4 = false;
int ConfigTile::interstitialAd_countWin = 0;
int ConfigTile::interstitialAd_countLose = 0;
int ConfigTile::interstitialAd_countRestart = 0;
int ConfigTile::interstitialAd_countPause = 0;
float ConfigTile::AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;
int ConfigTile::COIN_PRICE_ITEM = 100;
int ConfigTile::countShowFreeItem = 0;
int ConfigTile::INTERVAL_SHOW_FREEITEM_POPUP = 3;

namespace {
// Keys already reported as holding a value of a wrong type or range: each is
// reported once per run.
std::set<std::string> g_reportedKeys;

// The insert both tests and marks the key. ResetRunState empties the set, so the next run reports
// again.
void ReportStored(const std::string& key, const std::string& value, const std::string& what) {
    if (!g_reportedKeys.insert(key).second) return;
    Log::Warning("ConfigTile: stored \"" + Log::Quote(key) + "\" = " + Log::Quote(value) + " " + what);
}

// Reads the value by the type it is stored under, so a warning can show what was found. Strings
// get quotes, which tells a stored "5" from the number 5.
std::string StoredText(const std::string& key) {
    switch (Preferences::KindOf(key)) {
        case Preferences::Kind::Int: return std::to_string(Preferences::GetInt(key));
        case Preferences::Kind::Float: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", static_cast<double>(Preferences::GetFloat(key)));
            return buf;
        }
        case Preferences::Kind::String: return "\"" + Preferences::GetString(key) + "\"";
        case Preferences::Kind::None: break;
    }
    return "";
}
}  // namespace

// No stored value gives def silently, an integer outside lo to hi gives the nearest bound, and a
// float or string gives def. With bounds 0 and 15, a stored 20 is used as 15. The stored value is
// not rewritten, so the correction is made again at each read. lo must not be above hi, as
// std::clamp requires.
int ConfigTile::GetStoredInt(const std::string& key, int def, int lo, int hi) {
    switch (Preferences::KindOf(key)) {
        case Preferences::Kind::None: return def;
        case Preferences::Kind::Int: {
            const int v = Preferences::GetInt(key, def);
            if (v >= lo && v <= hi) return v;
            const int kept = std::clamp(v, lo, hi);
            ReportStored(key, std::to_string(v),
                         Log::Cat("is out of range [", lo, ", ", hi, "]; ", kept, " is used"));
            return kept;
        }
        case Preferences::Kind::Float:
        case Preferences::Kind::String: break;
    }
    ReportStored(key, StoredText(key), Log::Cat("is not an integer; ", def, " is used"));
    return def;
}

// Puts the static fields back to the values of their definitions above and clears the events; the
// stored preferences are not touched. A default changed above must be changed here too. A pending
// piggy bank save is forgotten, not carried out.
void ConfigTile::ResetRunState() {
    g_reportedKeys.clear();
    piggyBankUnsaved_ = false;
    isShowStarterPack = true;
    currTheme = THEME_TYPE::fruits;
    listStartMoveType.clear();
    gameState = GAME_STATE::START;
    OnChangeCoin.Clear();
    OnChangeSpin_LastTime.Clear();
    OnChange_PiggyBank_Coin.Clear();
    currCoin = 0;
    isSound = isMusic = true;
    SPIN_PRICE = 150;
    currPiggyBankCoin = 0;
    ADD_PIGGYBANK_COIN = 5;
    PIGGYBANK_COIN_MAX = 2000;
    PIGGYBANK_COIN_MIN = 1000;
    PIGGYBANK_COIN_xVALUE = 1;
    CHEST_STAR_MAX = 15;
    currDic_LevelStars.clear();
    isHackMode = isSelectLevel = false;
    currSelectLevel = currLevel = 1;
    isShowTut2 = isShowTut3 = isShowTut4 = false;
    interstitialAd_countWin = interstitialAd_countLose = interstitialAd_countRestart = interstitialAd_countPause = 0;
    AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;
    COIN_PRICE_ITEM = 100;
    countShowFreeItem = 0;
    INTERVAL_SHOW_FREEITEM_POPUP = 3;
}

void ConfigTile::SaveInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

// ---------------------------------------------------------------- stored values

int ConfigTile::GetCoin() { return GetStoredInt(COIN, 100, 0, INT_MAX); }

// The copy is set before the event, so a listener that reads currCoin finds the new total. The
// value is taken as given; keeping it at 0 or more is AddCoin's part.
void ConfigTile::SetCoin(int coinValue) {
    SaveInt(COIN, coinValue);
    currCoin = coinValue;
    OnChangeCoin.Invoke(coinValue);
}

// Starts from currCoin, not from the stored coins: with 100 stored but currCoin still 0, adding 5
// would store 5. Taking 30 from 20 coins ends at 0, and a sum too large stops at the int limit.
void ConfigTile::AddCoin(int delta) { SetCoin(std::max(0, SaturatingAdd(currCoin, delta))); }

int ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE kind) { return GetStoredInt(ToString(kind), 3, 0, INT_MAX); }
void ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE kind, int count) { SaveInt(ToString(kind), count); }

// No stored value means on; a stored number other than 1 means off. GetMusic follows the same
// rule.
void ConfigTile::GetSound() { isSound = Preferences::GetInt(SOUND, 1) == 1; }
void ConfigTile::SetSound(bool on) {
    isSound = on;
    SaveInt(SOUND, on ? 1 : 0);
}
void ConfigTile::GetMusic() { isMusic = Preferences::GetInt(MUSIC, 1) == 1; }
void ConfigTile::SetMusic(bool on) {
    isMusic = on;
    SaveInt(MUSIC, on ? 1 : 0);
}

int64_t ConfigTile::GetSpinLastTime() {
    std::string text = Preferences::GetString(SPIN_LASTTIME, "0");
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole text: "12x" parses as 12 but stops at the x and is refused.
    // A number too large for 64 bits is refused through ec.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        ReportStored(SPIN_LASTTIME, text, "is not a number; treated as never spun");
        return 0;
    }
    // A time before the epoch or more than a day ahead of the clock is not a
    // time the game stored (a clock set back keeps a spin done today).
    const int64_t latest = SaturatingAdd<int64_t>(GetTimeStamp(), TIME_SPIN);
    if (v < 0 || v > latest) {
        ReportStored(SPIN_LASTTIME, text, "is out of range; treated as never spun");
        return 0;
    }
    return v;
}

// Stored as text, the form GetSpinLastTime parses, since the time is a 64-bit count. The event
// comes last, so a listener calling CheckSpinAvaiable already sees the new time.
void ConfigTile::SetSpin_LastTime() {
    Preferences::SetString(SPIN_LASTTIME, std::to_string(GetTimeStamp()));
    Preferences::Save();
    OnChangeSpin_LastTime.Invoke();
}

int ConfigTile::GetPiggyBank() { return GetStoredInt(PIGGYBANK, 0, 0, INT_MAX); }
void ConfigTile::SetPiggyBank(int coins) {
    // SaveInt below saves right away, so a later SavePiggyBank has nothing left to do.
    piggyBankUnsaved_ = false;
    currPiggyBankCoin = coins;
    SaveInt(PIGGYBANK, coins);
    OnChange_PiggyBank_Coin.Invoke();
}

int ConfigTile::GetChestCountStar() { return GetStoredInt(CHEST_STAR, 0, 0, CHEST_STAR_MAX); }
// Stars over the maximum are dropped: with CHEST_STAR_MAX at 15, a count of 17 is stored as 15.
void ConfigTile::SetChestCountStar(int count) { SaveInt(CHEST_STAR, std::clamp(count, 0, CHEST_STAR_MAX)); }

// Reads a JSON array of level and stars pairs: ["1_3","2_1"] gives level 1 three stars and level 2
// one. The map is emptied first, so a missing or unreadable value leaves no stars, while a bad
// element costs only itself.
void ConfigTile::GetLevelStar() {
    currDic_LevelStars.clear();
    if (!Preferences::HasKey(LEVEL_STAR)) return;
    std::string text = Preferences::GetString(LEVEL_STAR, "");
    // The false turns exceptions off: text that is not JSON comes back as a discarded value,
    // tested next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        Log::Error("ConfigTile: stored levelStar is not a JSON array; treated as no stars");
        return;
    }
    for (auto& e : j) {
        int level = 0, star = 0;
        bool ok = false;
        if (e.is_string()) {
            std::string s = e.get<std::string>();
            size_t us = s.find('_');
            if (us != std::string::npos) {
                // Each number must fill its part exactly: "12_3" passes, while "12_3x" and "a_3"
                // are refused.
                auto r1 = std::from_chars(s.data(), s.data() + us, level);
                auto r2 = std::from_chars(s.data() + us + 1, s.data() + s.size(), star);
                ok = r1.ec == std::errc() && r1.ptr == s.data() + us && r2.ec == std::errc() &&
                     r2.ptr == s.data() + s.size();
            }
        }
        if (!ok) {
            Log::Error("ConfigTile: malformed levelStar element " + Log::Quote(e.dump()) + " skipped");
            continue;
        }
        if (level < 1 || level > MAX_LEVEL || star < 0 || star > kMaxStars) {
            // Reports go by key, so only the first element out of range is logged in a run, while
            // malformed ones above are logged each time.
            ReportStored(LEVEL_STAR, e.get<std::string>(),
                         Log::Cat("names a level outside 1 to ", MAX_LEVEL, " or stars outside 0 to ", kMaxStars,
                                  "; that element is skipped"));
            continue;
        }
        // A level named twice keeps its best stars.
        auto it = currDic_LevelStars.find(level);
        if (it == currDic_LevelStars.end()) currDic_LevelStars[level] = star;
        else if (it->second < star) it->second = star;
    }
}

// Keeps the better result: 2 stars on a level that has 3 leave the map as it is. The whole map is
// then written, so GetLevelStar must have run before, or the stored stars of the other levels are
// lost.
void ConfigTile::SetLevelStar(int level, int star) {
    auto it = currDic_LevelStars.find(level);
    if (it == currDic_LevelStars.end()) currDic_LevelStars[level] = star;
    else if (it->second < star) it->second = star;
    nlohmann::json arr = nlohmann::json::array();
    for (auto& [l, s] : currDic_LevelStars) arr.push_back(std::to_string(l) + "_" + std::to_string(s));
    std::string text = arr.dump();
    Log::Debug("ConfigTile SetLevelStar " + text);
    Preferences::SetString(LEVEL_STAR, text);
    Preferences::Save();
}

// One past the last level is the reach after the last level was won.
void ConfigTile::GetCurrLevel() { currLevel = GetStoredInt(CURR_LEVEL, 1, 1, MAX_LEVEL + 1); }
// The reach only moves up: winning level 3 again with currLevel at 10 changes and saves nothing.
// The comparison is with the copy, so GetCurrLevel has to come first.
void ConfigTile::SetCurrLevel(int level) {
    if (level <= currLevel) return;
    currLevel = level;
    SaveInt(CURR_LEVEL, level);
}

// From here to SetRemoveAd the values are one-way flags: a missing value reads as not done, and
// the setters can only store 1.
bool ConfigTile::GetTut_1_Finished() { return Preferences::GetInt(TUT_1, 0) == 1; }
void ConfigTile::SetTut_1_Finished() { SaveInt(TUT_1, 1); }
// Tutorial 2 shows once on a fresh install.
bool ConfigTile::GetTut_2_Finished() { return Preferences::GetInt(TUT_2, 0) == 1; }
void ConfigTile::SetTut_2_Finished() { SaveInt(TUT_2, 1); }
bool ConfigTile::GetTut_3_Finished() { return Preferences::GetInt(TUT_3, 0) == 1; }
void ConfigTile::SetTut_3_Finished() { SaveInt(TUT_3, 1); }
bool ConfigTile::GetTut_4_Finished() { return Preferences::GetInt(TUT_4, 0) == 1; }
void ConfigTile::SetTut_4_Finished() { SaveInt(TUT_4, 1); }
bool ConfigTile::GetTut_Finished(TUT tut) { return Preferences::GetInt(ToString(tut), 0) == 1; }
void ConfigTile::SetTut_Finished(TUT tut) { SaveInt(ToString(tut), 1); }
bool ConfigTile::GetBuyIAP(IAP_ID idPack) { return Preferences::GetInt(std::string(IAP) + ToString(idPack), 0) == 1; }
void ConfigTile::SetBuyIAP(IAP_ID idPack) { SaveInt(std::string(IAP) + ToString(idPack), 1); }
bool ConfigTile::GetRate() { return Preferences::GetInt(RATE, 0) == 1; }
void ConfigTile::SetRate() { SaveInt(RATE, 1); }
bool ConfigTile::GetRemoveAd() { return Preferences::GetInt(REMOVE_AD, 0) == 1; }
void ConfigTile::SetRemoveAd() { SaveInt(REMOVE_AD, 1); }
// Holds the GetCurrDayTime number of the last claim. The default 0 is below a present-day number,
// so CheckDaily_FreeCoin allows the first claim.
int ConfigTile::GetDaily_FreeCoin() { return Preferences::GetInt(DAILY_FREECOIN, 0); }
void ConfigTile::SetDaily_FreeCoin() { SaveInt(DAILY_FREECOIN, GetCurrDayTime()); }
int ConfigTile::GetDaily_VideoCoin() { return Preferences::GetInt(DAILY_VIDEOCOIN, 0); }
void ConfigTile::SetDaily_VideoCoin() { SaveInt(DAILY_VIDEOCOIN, GetCurrDayTime()); }
int ConfigTile::GetDaily_VideoCoin_Count() { return GetStoredInt(DAILY_VIDEOCOIN_COUNT, 10, 0, INT_MAX); }
void ConfigTile::SetDaily_VideoCoin_Count(int count) { SaveInt(DAILY_VIDEOCOIN_COUNT, count); }
int ConfigTile::GetDaily_FreeRevive() { return Preferences::GetInt(DAILY_FREEREVIVE, 0); }
void ConfigTile::SetDaily_FreeRevive() { SaveInt(DAILY_FREEREVIVE, GetCurrDayTime()); }

// ---------------------------------------------------------------- operations

void ConfigTile::BuySucces_ItemShop(const ConfigItemShopData& d) {
    // Keeps the new count within what GetCount_ItemHelp accepts: an overflow stops at the int
    // limit and a negative result becomes 0.
    auto addHelp = [&](ITEMHELP_TYPE kind) {
        SetCount_ItemHelp(kind, std::max(0, SaturatingAdd(GetCount_ItemHelp(kind), d.countItem)));
    };
    switch (d.shopItemType) {
        case SHOPITEM::COIN: AddCoin(d.countItem); break;
        case SHOPITEM::UNDO: addHelp(ITEMHELP_TYPE::UNDO); break;
        case SHOPITEM::SUGGEST: addHelp(ITEMHELP_TYPE::SUGGEST); break;
        case SHOPITEM::SHUFFLE: addHelp(ITEMHELP_TYPE::SHUFFLE); break;
    }
}

void ConfigTile::BuySucces_ItemShops(const std::vector<ConfigItemShopData>& lines, int times) {
    // Each line stores and saves on its own, so one batch is held around all of them. OnChangeCoin
    // still fires for each coin line, and times of 0 or less gives nothing.
    engine::PreferencesBatch batch;
    for (int t = 0; t < times; ++t)
        for (const auto& line : lines) BuySucces_ItemShop(line);
}

SHOPITEM ConfigTile::ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE t) {
    switch (t) {
        case ITEMHELP_TYPE::UNDO: return SHOPITEM::UNDO;
        case ITEMHELP_TYPE::SUGGEST: return SHOPITEM::SUGGEST;
        case ITEMHELP_TYPE::SHUFFLE: return SHOPITEM::SHUFFLE;
    }
    return SHOPITEM::UNDO;
}

// The first line of the type decides; a second line of the same type is not added to it.
int ConfigTile::GetCountItem_Pack_ItemType(SHOPITEM type, const ConfigPackData& pack) {
    for (auto& line : pack.configItemShopDatas)
        if (line.shopItemType == type) return line.countItem;
    return 0;
}

void ConfigTile::AddPiggyBank_Coin() {
    if (currPiggyBankCoin > PIGGYBANK_COIN_MAX) return;
    // Stored but not yet saved: the share of a level reaches the disk with the
    // level's end (the win's batch, or the loss), so a level replayed after a
    // crash never fills the bank twice.
    currPiggyBankCoin = SaturatingAdd(currPiggyBankCoin, ADD_PIGGYBANK_COIN);
    Preferences::SetInt(PIGGYBANK, currPiggyBankCoin);
    piggyBankUnsaved_ = true;
    OnChange_PiggyBank_Coin.Invoke();
}

// Saves only if AddPiggyBank_Coin ran since the last piggy bank save, so repeated calls write
// nothing more.
void ConfigTile::SavePiggyBank() {
    if (!piggyBankUnsaved_) return;
    piggyBankUnsaved_ = false;
    Preferences::Save();
}

// More than TIME_SPIN seconds must have passed; exactly TIME_SPIN is still too early. A player who
// never spun has time 0, the start of 2020, and so can spin at once.
bool ConfigTile::CheckSpinAvaiable() { return GetSpinLastTime() < SaturatingSub<int64_t>(GetTimeStamp(), TIME_SPIN); }

int64_t ConfigTile::GetTimeStamp() {
    constexpr int64_t kEpoch2020 = 1577836800;  // 2020-01-01 00:00:00 UTC
    int64_t ms = engine::Clock::UtcNowMillis();
    // Integer division rounds toward zero, so times before 1970 are rounded down by hand: -1500 ms
    // gives -(2499 / 1000) = -2, where plain division would give -1.
    int64_t s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return s - kEpoch2020;
}

// Year and day of the year in one number that grows from day to day: day 45 of 2024 is 20240045.
// Four digits for the day keep the years apart, as 20240366 is below 20250001. It follows local
// time, so the daily offers renew at local midnight.
int ConfigTile::GetCurrDayTime() {
    auto now = engine::Clock::LocalNow();
    return now.year * 10000 + now.dayOfYear;
}

// Only a later day opens the offer again; if the clock is set back after a claim, it stays closed
// until the claimed day has passed.
bool ConfigTile::CheckDaily_FreeCoin() { return GetDaily_FreeCoin() < GetCurrDayTime(); }
bool ConfigTile::CheckDaily_VideoCoin() { return GetDaily_VideoCoin() < GetCurrDayTime(); }
bool ConfigTile::CheckDaily_FreeRevive() { return true; }

// Stops at 0, and then stores nothing.
void ConfigTile::SetDaily_VideoCoin_AddCount() {
    int n = GetDaily_VideoCoin_Count();
    if (n > 0) SetDaily_VideoCoin_Count(n - 1);
}

// Looks up with find because operator[] would add the level with 0 stars, and SetLevelStar would
// then store that entry.
int ConfigTile::LevelStar(int level) {
    auto it = currDic_LevelStars.find(level);
    return it == currDic_LevelStars.end() ? 0 : it->second;
}

int ConfigTile::GetCountStars() {
    int sum = 0;
    for (auto& [l, s] : currDic_LevelStars) sum = SaturatingAdd(sum, s);
    return sum;
}

namespace {
// Without a play screen this is false for each level, so the tutorial checks below are false
// outside play.
bool PlayLevelIs(int n) {
    GamePlayManager* g = GamePlayManager::instance.get();
    return g && g->level == n;
}
}  // namespace

bool ConfigTile::CheckTutorial_1() { return PlayLevelIs(1) && !GetTut_1_Finished(); }
bool ConfigTile::CheckTutorial_2() { return PlayLevelIs(2) && !GetTut_2_Finished(); }
bool ConfigTile::CheckTutorial_3() { return PlayLevelIs(3) && !GetTut_3_Finished(); }
bool ConfigTile::CheckTutorial_4() { return PlayLevelIs(4) && !GetTut_4_Finished(); }

// 3725 seconds gives 01:02:05. Hours do not wrap into days: 90000 seconds gives 25:00:00.
std::string ConfigTile::FormatTime(int64_t seconds) {
    int64_t h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
    return buf;
}

bool ConfigTile::CheckWideScreen() {
    int h = engine::Screen::height();
    // 0.5625 is 9 / 16, and the screen must be wider than that: 1080 by 1920 is exactly equal and
    // gives false, 1200 by 1920 is 0.625 and gives true. The height test comes first to keep a
    // zero height out of the division.
    return h > 0 && static_cast<float>(engine::Screen::width()) / static_cast<float>(h) > 0.5625f;
}
