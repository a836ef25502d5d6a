/*
 * Checks the player state that ConfigTile keeps twice: in static copies such as currCoin and
 * currLevel, and in a Preferences file. The fixture gives a test an empty store in its own folder
 * and a fixed clock, then resets the statics on both sides of the test body. Some tests write a
 * key through Preferences and read it through ConfigTile, others go the opposite way, so the key
 * names and text formats are pinned as well as the values. A test that depends on the static
 * copies loads or sets them first, because opening a store is a separate step from filling them.
 */
#include <gtest/gtest.h>

#include "support/TestFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/SaturatingMath.h"
#include "tilegame/meta/LoadSceneManager.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ConfigTileTest : public ::testing::Test {
protected:
    // ConfigTile's state is static and would carry over from one test to the next, so it is reset
    // here as well as in TearDown. The store must be open before a test body touches a setter.
    void SetUp() override {
        Engine::Get().Reset();
        dir = FreshTestFolder("tm_configtile");
        Preferences::Open(store());
        ConfigTile::ResetRunState();
        // Noon on this date is the base for the later numbers: it is day 361 of 2026 and 220536000
        // seconds after the start of 2020.
        Clock::SetVirtualIso("2026-12-27T12:00:00");
    }
    // The store is closed before its folder is deleted. The clock override is shared by the whole
    // process, so it has to be handed back too.
    void TearDown() override {
        Engine::Get().Reset();
        Preferences::Close();
        ConfigTile::ResetRunState();
        Clock::UseSystem();
        fs::remove_all(dir);
    }
    // The path is built from dir on each call, so a test can open the same file again, even from a
    // forked child.
    std::string store() const { return (dir / "prefs.json").string(); }
    // Loads the stored copies the way the loading scene does.
    static void LoadAll() { LoadSceneManager::LoadSavedState(); }
    fs::path dir;
};

}  // namespace

TEST_F(ConfigTileTest, FreshInstall) {
    LoadAll();
    EXPECT_EQ(ConfigTile::currCoin, 100);
    for (auto k : {ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST, ITEMHELP_TYPE::SHUFFLE})
        EXPECT_EQ(ConfigTile::GetCount_ItemHelp(k), 3);
    EXPECT_TRUE(ConfigTile::isSound);
    EXPECT_TRUE(ConfigTile::isMusic);
    EXPECT_EQ(ConfigTile::currLevel, 1);
    EXPECT_TRUE(ConfigTile::currDic_LevelStars.empty());
    EXPECT_EQ(ConfigTile::currPiggyBankCoin, 0);
    // With no spin time stored the last spin reads as 0, which lies more than a day back, so a new
    // player may spin at once.
    EXPECT_TRUE(ConfigTile::CheckSpinAvaiable());
    EXPECT_FALSE(ConfigTile::GetTut_1_Finished());
    EXPECT_FALSE(ConfigTile::GetTut_2_Finished());  // tutorial 2 shows once on a fresh install
    EXPECT_EQ(ConfigTile::GetDaily_VideoCoin_Count(), 10);
    EXPECT_TRUE(ConfigTile::CheckDaily_FreeCoin());
}

TEST_F(ConfigTileTest, LevelsAndStars) {
    LoadAll();
    // Only the static copy is set here. The store has no CURR_LEVEL yet, which lets the HasKey
    // check below show that the lower level was not written.
    ConfigTile::currLevel = 7;
    ConfigTile::SetCurrLevel(5);
    EXPECT_FALSE(Preferences::HasKey("CURR_LEVEL"));
    EXPECT_EQ(ConfigTile::currLevel, 7);
    // A level above the current 7 is progress and gets stored, while the 5 before it was ignored.
    // Replaying an early level therefore cannot take progress away.
    ConfigTile::SetCurrLevel(8);
    EXPECT_EQ(Preferences::GetInt("CURR_LEVEL"), 8);

    ConfigTile::SetLevelStar(3, 2);
    // A worse result does not replace a better one: level 3 stays at 2 stars, and with 3 stars on
    // level 1 the total is 2 + 3 = 5.
    ConfigTile::SetLevelStar(3, 1);
    ConfigTile::SetLevelStar(1, 3);
    EXPECT_EQ(ConfigTile::LevelStar(3), 2);
    EXPECT_EQ(ConfigTile::LevelStar(9), 0);
    EXPECT_EQ(ConfigTile::GetCountStars(), 5);
    std::string text = Preferences::GetString("levelStar");
    // An entry is written as level_stars, in order of level and not of saving: level 1 comes first
    // although level 3 was set earlier.
    EXPECT_EQ(text, R"(["1_3","3_2"])");

    // Emptying the static copy first means the stars found below can only come from the stored
    // text.
    ConfigTile::currDic_LevelStars.clear();
    ConfigTile::GetLevelStar();
    EXPECT_EQ(ConfigTile::LevelStar(3), 2);
    EXPECT_EQ(ConfigTile::LevelStar(1), 3);
}

TEST_F(ConfigTileTest, MalformedStoredValuesCountAsAbsent) {
    // Bad entries are dropped one by one and do not spoil their neighbours: in the first row 2_x,
    // 3 and _2 go, while 1_3 and 4_1 stay. Text that is not a JSON array gives an empty map.
    struct Case {
        const char* levelStar;
        std::map<int, int> expected;
    } cases[] = {
        {R"(["1_3","2_x","3","_2","4_1"])", {{1, 3}, {4, 1}}},
        {R"(["5_1","5_3","5_2"])", {{5, 3}}},  // a level named twice keeps its best
        {R"({"1": 3})", {}},
        {"not json", {}},
        {R"([1, null, "2_2"])", {{2, 2}}},
    };
    for (auto& c : cases) {
        Preferences::SetString("levelStar", c.levelStar);
        ConfigTile::GetLevelStar();
        EXPECT_EQ(ConfigTile::currDic_LevelStars, c.expected) << c.levelStar;
    }
    // A spin time has to be a whole number from its first to its last character, so 12x does not
    // read as 12. The 22-digit value does not fit the type. Each of these reads as 0, which leaves
    // the spin available.
    for (const char* bad : {"soon", "", "12x", "9999999999999999999999"}) {
        Preferences::SetString("spin_lastTime", bad);
        EXPECT_EQ(ConfigTile::GetSpinLastTime(), 0) << bad;
        EXPECT_TRUE(ConfigTile::CheckSpinAvaiable()) << bad;
    }
}

TEST_F(ConfigTileTest, ChestPiggyAndDailyCounters) {
    ConfigTile::SetChestCountStar(17);
    EXPECT_EQ(ConfigTile::GetChestCountStar(), 15);

    // The static copy is set without storing it. The add works from that copy and stores the
    // result, so GetPiggyBank sees 2005. A second add is refused because the bank is already full.
    ConfigTile::currPiggyBankCoin = 2000;
    ConfigTile::AddPiggyBank_Coin();
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 2005);
    ConfigTile::AddPiggyBank_Coin();
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 2005);

    // Despite its name, AddCount uses up one of the day's videos: 1 goes to 0, and a further call
    // stays at 0 instead of reaching -1.
    ConfigTile::SetDaily_VideoCoin_Count(1);
    ConfigTile::SetDaily_VideoCoin_AddCount();
    EXPECT_EQ(ConfigTile::GetDaily_VideoCoin_Count(), 0);
    ConfigTile::SetDaily_VideoCoin_AddCount();
    EXPECT_EQ(ConfigTile::GetDaily_VideoCoin_Count(), 0);

    // Once per local calendar day.
    EXPECT_EQ(ConfigTile::GetCurrDayTime(), 2026 * 10000 + 361);
    // A day is numbered year * 10000 + day of the year, here 20260361. The free coin is available
    // again as soon as the current number differs from the claimed one.
    ConfigTile::SetDaily_FreeCoin();
    EXPECT_FALSE(ConfigTile::CheckDaily_FreeCoin());
    // 23:30 UTC plus the 60 minute offset is 00:30 on the next day, so the day number becomes
    // 20260362 although the UTC date has not changed.
    Clock::SetVirtualIso("2026-12-27T23:30:00", 60);  // already the 28th in local time
    EXPECT_TRUE(ConfigTile::CheckDaily_FreeCoin());
}

TEST_F(ConfigTileTest, SpinTimeAndFormat) {
    // The six years 2020 to 2025 have 2192 days and 360 more pass before 27 December: 2552 * 86400
    // + 43200 = 220536000.
    EXPECT_EQ(ConfigTile::GetTimeStamp(), 220536000);  // 2026-12-27T12:00:00 UTC since 2020
    ConfigTile::SetSpin_LastTime();
    EXPECT_FALSE(ConfigTile::CheckSpinAvaiable());
    Clock::SetVirtualIso("2026-12-28T12:00:00");
    EXPECT_FALSE(ConfigTile::CheckSpinAvaiable());  // exactly a day: not yet (strictly less)
    // 86401 seconds have now passed since the spin, one more than a day, which is the first moment
    // the strict comparison lets through.
    Clock::SetVirtualIso("2026-12-28T12:00:01");
    EXPECT_TRUE(ConfigTile::CheckSpinAvaiable());

    // Hours neither wrap at 24 nor stop at two digits: 360000 s is 100:00:00. A plain case is 3725
    // = 1 * 3600 + 2 * 60 + 5.
    struct Case {
        long long s;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {360000, "100:00:00"}, {0, "00:00:00"}, {59, "00:00:59"}, {86399, "23:59:59"}};
    for (auto& c : cases) EXPECT_EQ(ConfigTile::FormatTime(c.s), c.text);
}

TEST_F(ConfigTileTest, ShopCreditsAndPacks) {
    LoadAll();
    // Purchases add to the starting stock: 100 + 250 coins here, and 3 + 10 shuffles below.
    ConfigTile::BuySucces_ItemShop({SHOPITEM::COIN, 250, 0});
    EXPECT_EQ(ConfigTile::GetCoin(), 350);
    ConfigTile::BuySucces_ItemShop({SHOPITEM::SHUFFLE, 10, 0});
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 13);
    // The pack names UNDO twice on purpose. The lookup answers with the count of a single line,
    // 10, and not with the sum 14. A type that is not in the pack counts as 0.
    ConfigPackData pack{IAP_ID::combo_10, {{SHOPITEM::UNDO, 10, 0}, {SHOPITEM::UNDO, 4, 0}}};
    EXPECT_EQ(ConfigTile::GetCountItem_Pack_ItemType(SHOPITEM::UNDO, pack), 10);
    EXPECT_EQ(ConfigTile::GetCountItem_Pack_ItemType(SHOPITEM::COIN, pack), 0);
    ConfigTile::SetBuyIAP(IAP_ID::removead);
    // The key is iap_ followed by the product's enum name, while a tutorial key below is the bare
    // enum name. Renaming either enum value would lose what players have already stored.
    EXPECT_EQ(Preferences::GetInt("iap_removead"), 1);
    ConfigTile::SetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5);
    EXPECT_EQ(Preferences::GetInt("TUT_TOUCHSPIN_LEVEL5"), 1);
}

TEST_F(ConfigTileTest, TutorialsFollowThePlayLevel) {
    EXPECT_FALSE(ConfigTile::CheckTutorial_1());  // no play screen
    auto* g = GameObject::Create("Play")->AddComponent<GamePlayManager>();
    // The tutorial checks look up the play screen and read its level, so the same two calls change
    // their answer as level changes: tutorial 1 belongs to level 1 and tutorial 2 to level 2.
    g->level = 1;
    EXPECT_TRUE(ConfigTile::CheckTutorial_1());
    EXPECT_FALSE(ConfigTile::CheckTutorial_2());
    ConfigTile::SetTut_1_Finished();
    EXPECT_FALSE(ConfigTile::CheckTutorial_1());
    g->level = 2;
    EXPECT_TRUE(ConfigTile::CheckTutorial_2());
    // Tutorial 2 was never marked finished, so only the missing play screen can turn this answer
    // false.
    Destroy(g->gameObject());
    EXPECT_FALSE(ConfigTile::CheckTutorial_2());
}

TEST_F(ConfigTileTest, EventsSurviveListenersThatLeaveOrDie) {
    std::vector<int> seen;
    int selfToken = 0;
    // The lambda holds selfToken by reference because Add returns the token only after the lambda
    // has been built. It is read later, when the event fires.
    selfToken = ConfigTile::OnChangeCoin.Add([&](int c) {
        seen.push_back(c);
        ConfigTile::OnChangeCoin.Remove(selfToken);  // leaves while the event runs
    });
    auto* owner = GameObject::Create("Counter");
    int ownedCalls = 0;
    // Passing owner ties the listener to that object. It still gets the 5, although the listener
    // before it removed itself during the same event, and it is gone by the 6 because owner was
    // destroyed in between.
    ConfigTile::OnChangeCoin.Add([&](int) { ++ownedCalls; }, owner);
    ConfigTile::SetCoin(5);
    Destroy(owner);
    ConfigTile::SetCoin(6);
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(ConfigTile::currCoin, 6);
}

TEST_F(ConfigTileTest, AChangeSurvivesAKillRightAfterTheSetter) {
    // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save in the
    // child. Whatever the parent finds in the file was written by the setters before they
    // returned.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Preferences::Open(store());
        ConfigTile::SetCoin(777);
        ConfigTile::SetLevelStar(12, 3);
        ::kill(::getpid(), SIGKILL);  // no orderly exit, no extra save
        _exit(0);
    }
    int status = 0;
    // Waiting makes sure the child has finished writing before the file is read. The WIFSIGNALED
    // check then shows it died from the signal and did not reach _exit.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The store the parent opened in SetUp predates the child's writes, so the file has to be read
    // again.
    Preferences::Open(store());
    EXPECT_EQ(ConfigTile::GetCoin(), 777);
    ConfigTile::GetLevelStar();
    EXPECT_EQ(ConfigTile::LevelStar(12), 3);
}

// Stored numbers near or past the limits of their type, or of a wrong type,
// read as a value in range with one warning naming the key and the value;
// sums over them saturate instead of wrapping.
TEST_F(ConfigTileTest, HostileStoredValuesAreRangeCheckedAndSumsSaturate) {
    std::vector<std::string> warnings;
    // Only warnings are kept, so messages of other levels cannot upset the count of one per case.
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    // In a case, store plants a raw value and read fetches it through ConfigTile. Text in a
    // number's place gives the default, so coins become 100. An integer out of range goes to the
    // nearest limit: -5 coins become 0 and level 99999 becomes MAX_LEVEL + 1. The spin cases
    // expect 1, which is time 0 plus 1 for an available spin. The star limit case expects 20: no
    // stars on levels 6 and 7, plus 10 times the 2 from level 2.
    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<int()> read;
        int expected;
        const char* logged;  // nullptr: read without a warning
    } cases[] = {
        {"coins of a wrong type", [] { Preferences::SetString("coin", "abc"); }, ConfigTile::GetCoin, 100, "\"abc\""},
        {"coins beyond an integer", [] { Preferences::SetFloat("coin", 1e30f); }, ConfigTile::GetCoin, 100, "1e+30"},
        {"negative coins", [] { Preferences::SetInt("coin", -5); }, ConfigTile::GetCoin, 0, "-5"},
        {"the largest coin count", [] { Preferences::SetInt("coin", INT_MAX); }, ConfigTile::GetCoin, INT_MAX, nullptr},
        {"a level as text", [] { Preferences::SetString("CURR_LEVEL", "abc"); },
         [] { ConfigTile::GetCurrLevel(); return ConfigTile::currLevel; }, 1, "CURR_LEVEL"},
        {"a fractional level", [] { Preferences::SetFloat("CURR_LEVEL", 6.5f); },
         [] { ConfigTile::GetCurrLevel(); return ConfigTile::currLevel; }, 1, "6.5"},
        {"a level far past the last", [] { Preferences::SetInt("CURR_LEVEL", 99999); },
         [] { ConfigTile::GetCurrLevel(); return ConfigTile::currLevel; }, ConfigTile::MAX_LEVEL + 1, "99999"},
        {"the reach after the last level", [] { Preferences::SetInt("CURR_LEVEL", ConfigTile::MAX_LEVEL + 1); },
         [] { ConfigTile::GetCurrLevel(); return ConfigTile::currLevel; }, ConfigTile::MAX_LEVEL + 1, nullptr},
        {"a chest near the largest count", [] { Preferences::SetInt("chest_countStar", INT_MAX - 1); },
         ConfigTile::GetChestCountStar, 15, "2147483646"},
        {"a negative piggy bank", [] { Preferences::SetInt("piggyBank", INT_MIN); }, ConfigTile::GetPiggyBank, 0,
         "-2147483648"},
        {"a negative help count", [] { Preferences::SetInt("UNDO", -1); },
         [] { return ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO); }, 0, "UNDO"},
        {"a spin time at the end of time", [] { Preferences::SetString("spin_lastTime", "9223372036854775807"); },
         [] { return static_cast<int>(ConfigTile::GetSpinLastTime()) + (ConfigTile::CheckSpinAvaiable() ? 1 : 0); },
         1, "9223372036854775807"},
        {"a spin time before the epoch", [] { Preferences::SetString("spin_lastTime", "-9223372036854775808"); },
         [] { return static_cast<int>(ConfigTile::GetSpinLastTime()) + (ConfigTile::CheckSpinAvaiable() ? 1 : 0); },
         1, "-9223372036854775808"},
        {"stars at the integer limits", [] { Preferences::SetString("levelStar", R"(["6_-2147483648","7_2147483647","2_2"])"); },
         [] { ConfigTile::GetLevelStar(); return ConfigTile::LevelStar(6) + ConfigTile::LevelStar(7) + 10 * ConfigTile::GetCountStars(); },
         20, "6_-2147483648"},
        {"stars of a level past the last", [] { Preferences::SetString("levelStar", R"(["99999_3","-1_3"])"); },
         [] { ConfigTile::GetLevelStar(); return static_cast<int>(ConfigTile::currDic_LevelStars.size()); }, 0,
         "99999_3"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases reuse the same key, so the stored value and the static copies of the
        // previous case must both go before the next value is planted.
        Preferences::DeleteAll();
        ConfigTile::ResetRunState();
        warnings.clear();
        c.store();
        EXPECT_EQ(c.read(), c.expected);
        // The second read must give the same value without a second warning. One warning is also
        // the limit where a single text holds two bad entries, as in the star cases.
        EXPECT_EQ(c.read(), c.expected);
        if (!c.logged) {
            // gtest evaluates the streamed part only when the check fails, so warnings[0] is not
            // touched while the list is empty.
            EXPECT_TRUE(warnings.empty()) << warnings[0];
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << "logged once";
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    }

    // Sums over stored numbers stop at the ends.
    struct Sum {
        int coins, delta, expected;
    } sums[] = {{INT_MAX, 5, INT_MAX}, {INT_MAX - 2, 5, INT_MAX}, {50, -100, 0}, {0, INT_MIN, 0}, {250, 5, 255}};
    for (auto& s : sums) {
        // AddCoin starts from this static copy and not from the stored coins. INT_MAX - 2 plus 5
        // stops at INT_MAX, and 50 minus 100 stops at 0.
        ConfigTile::currCoin = s.coins;
        ConfigTile::AddCoin(s.delta);
        EXPECT_EQ(ConfigTile::GetCoin(), s.expected) << s.coins << " + " << s.delta;
        EXPECT_EQ(ConfigTile::currCoin, s.expected);
    }
    Preferences::SetInt("UNDO", INT_MAX - 1);
    ConfigTile::BuySucces_ItemShop({SHOPITEM::UNDO, 10, 0});
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), INT_MAX);
    Preferences::SetInt("chest_countStar", INT_MAX);
    // The stored INT_MAX already reads as 15, so the sum is 18, and the setter brings it back down
    // to the maximum.
    ConfigTile::SetChestCountStar(SaturatingAdd(ConfigTile::GetChestCountStar(), 3));
    EXPECT_EQ(ConfigTile::GetChestCountStar(), ConfigTile::CHEST_STAR_MAX);
    Log::SetSink(nullptr);
}

// A grant of several lines reaches the disk in one save.
TEST_F(ConfigTileTest, AGrantOfSeveralLinesIsOneSave) {
    LoadAll();
    // The last argument multiplies each line: 100 + 2 * 500 = 1100 coins, 3 + 2 * 10 = 23 undos
    // and 3 + 2 * 5 = 13 shuffles.
    ConfigTile::BuySucces_ItemShops({{SHOPITEM::COIN, 500, 0}, {SHOPITEM::UNDO, 10, 0}, {SHOPITEM::SHUFFLE, 5, 0}}, 2);
    EXPECT_EQ(ConfigTile::currCoin, 1100);
    // Opening the file again replaces the values in memory, so the getters below report what
    // really reached the disk.
    ASSERT_TRUE(Preferences::Open(store()));
    EXPECT_EQ(ConfigTile::GetCoin(), 1100);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), 23);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 13);
}
