#include <gtest/gtest.h>

#include "support/TestFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "tilegame/meta/LoadSceneManager.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ConfigTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        dir = FreshTestFolder("tm_configtile");
        Preferences::Open(store());
        ConfigTile::ResetRunState();
        Clock::SetVirtualIso("2026-12-27T12:00:00");
    }
    void TearDown() override {
        Engine::Get().Reset();
        Preferences::Close();
        ConfigTile::ResetRunState();
        Clock::UseSystem();
        fs::remove_all(dir);
    }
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
    EXPECT_TRUE(ConfigTile::CheckSpinAvaiable());
    EXPECT_FALSE(ConfigTile::GetTut_1_Finished());
    EXPECT_FALSE(ConfigTile::GetTut_2_Finished());  // tutorial 2 shows once on a fresh install
    EXPECT_EQ(ConfigTile::GetDaily_VideoCoin_Count(), 10);
    EXPECT_TRUE(ConfigTile::CheckDaily_FreeCoin());
}

TEST_F(ConfigTileTest, LevelsAndStars) {
    LoadAll();
    ConfigTile::currLevel = 7;
    ConfigTile::SetCurrLevel(5);
    EXPECT_FALSE(Preferences::HasKey("CURR_LEVEL"));
    EXPECT_EQ(ConfigTile::currLevel, 7);
    ConfigTile::SetCurrLevel(8);
    EXPECT_EQ(Preferences::GetInt("CURR_LEVEL"), 8);

    ConfigTile::SetLevelStar(3, 2);
    ConfigTile::SetLevelStar(3, 1);
    ConfigTile::SetLevelStar(1, 3);
    EXPECT_EQ(ConfigTile::LevelStar(3), 2);
    EXPECT_EQ(ConfigTile::LevelStar(9), 0);
    EXPECT_EQ(ConfigTile::GetCountStars(), 5);
    std::string text = Preferences::GetString("levelStar");
    EXPECT_EQ(text, R"(["1_3","3_2"])");

    ConfigTile::currDic_LevelStars.clear();
    ConfigTile::GetLevelStar();
    EXPECT_EQ(ConfigTile::LevelStar(3), 2);
    EXPECT_EQ(ConfigTile::LevelStar(1), 3);
}

TEST_F(ConfigTileTest, MalformedStoredValuesCountAsAbsent) {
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
    for (const char* bad : {"soon", "", "12x", "9999999999999999999999"}) {
        Preferences::SetString("spin_lastTime", bad);
        EXPECT_EQ(ConfigTile::GetSpinLastTime(), 0) << bad;
        EXPECT_TRUE(ConfigTile::CheckSpinAvaiable()) << bad;
    }
}

TEST_F(ConfigTileTest, ChestPiggyAndDailyCounters) {
    ConfigTile::SetChestCountStar(17);
    EXPECT_EQ(ConfigTile::GetChestCountStar(), 15);

    ConfigTile::currPiggyBankCoin = 2000;
    ConfigTile::AddPiggyBank_Coin();
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 2005);
    ConfigTile::AddPiggyBank_Coin();
    EXPECT_EQ(ConfigTile::GetPiggyBank(), 2005);

    ConfigTile::SetDaily_VideoCoin_Count(1);
    ConfigTile::SetDaily_VideoCoin_AddCount();
    EXPECT_EQ(ConfigTile::GetDaily_VideoCoin_Count(), 0);
    ConfigTile::SetDaily_VideoCoin_AddCount();
    EXPECT_EQ(ConfigTile::GetDaily_VideoCoin_Count(), 0);

    // Once per local calendar day.
    EXPECT_EQ(ConfigTile::GetCurrDayTime(), 2026 * 10000 + 361);
    ConfigTile::SetDaily_FreeCoin();
    EXPECT_FALSE(ConfigTile::CheckDaily_FreeCoin());
    Clock::SetVirtualIso("2026-12-27T23:30:00", 60);  // already the 28th in local time
    EXPECT_TRUE(ConfigTile::CheckDaily_FreeCoin());
}

TEST_F(ConfigTileTest, SpinTimeAndFormat) {
    EXPECT_EQ(ConfigTile::GetTimeStamp(), 220536000);  // 2026-12-27T12:00:00 UTC since 2020
    ConfigTile::SetSpin_LastTime();
    EXPECT_FALSE(ConfigTile::CheckSpinAvaiable());
    Clock::SetVirtualIso("2026-12-28T12:00:00");
    EXPECT_FALSE(ConfigTile::CheckSpinAvaiable());  // exactly a day: not yet (strictly less)
    Clock::SetVirtualIso("2026-12-28T12:00:01");
    EXPECT_TRUE(ConfigTile::CheckSpinAvaiable());

    struct Case {
        long long s;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {360000, "100:00:00"}, {0, "00:00:00"}, {59, "00:00:59"}, {86399, "23:59:59"}};
    for (auto& c : cases) EXPECT_EQ(ConfigTile::FormatTime(c.s), c.text);
}

TEST_F(ConfigTileTest, ShopCreditsAndPacks) {
    LoadAll();
    ConfigTile::BuySucces_ItemShop({SHOPITEM::COIN, 250, 0});
    EXPECT_EQ(ConfigTile::GetCoin(), 350);
    ConfigTile::BuySucces_ItemShop({SHOPITEM::SHUFFLE, 10, 0});
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 13);
    ConfigPackData pack{IAP_ID::combo_10, {{SHOPITEM::UNDO, 10, 0}, {SHOPITEM::UNDO, 4, 0}}};
    EXPECT_EQ(ConfigTile::GetCountItem_Pack_ItemType(SHOPITEM::UNDO, pack), 10);
    EXPECT_EQ(ConfigTile::GetCountItem_Pack_ItemType(SHOPITEM::COIN, pack), 0);
    ConfigTile::SetBuyIAP(IAP_ID::removead);
    EXPECT_EQ(Preferences::GetInt("iap_removead"), 1);
    ConfigTile::SetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5);
    EXPECT_EQ(Preferences::GetInt("TUT_TOUCHSPIN_LEVEL5"), 1);
}

TEST_F(ConfigTileTest, TutorialsFollowThePlayLevel) {
    EXPECT_FALSE(ConfigTile::CheckTutorial_1());  // no play screen
    auto* g = GameObject::Create("Play")->AddComponent<GamePlayManager>();
    g->level = 1;
    EXPECT_TRUE(ConfigTile::CheckTutorial_1());
    EXPECT_FALSE(ConfigTile::CheckTutorial_2());
    ConfigTile::SetTut_1_Finished();
    EXPECT_FALSE(ConfigTile::CheckTutorial_1());
    g->level = 2;
    EXPECT_TRUE(ConfigTile::CheckTutorial_2());
    Destroy(g->gameObject());
    EXPECT_FALSE(ConfigTile::CheckTutorial_2());
}

TEST_F(ConfigTileTest, EventsSurviveListenersThatLeaveOrDie) {
    std::vector<int> seen;
    int selfToken = 0;
    selfToken = ConfigTile::OnChangeCoin.Add([&](int c) {
        seen.push_back(c);
        ConfigTile::OnChangeCoin.Remove(selfToken);  // leaves while the event runs
    });
    auto* owner = GameObject::Create("Counter");
    int ownedCalls = 0;
    ConfigTile::OnChangeCoin.Add([&](int) { ++ownedCalls; }, owner);
    ConfigTile::SetCoin(5);
    Destroy(owner);
    ConfigTile::SetCoin(6);
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(ConfigTile::currCoin, 6);
}

TEST_F(ConfigTileTest, AChangeSurvivesAKillRightAfterTheSetter) {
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
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Preferences::Open(store());
    EXPECT_EQ(ConfigTile::GetCoin(), 777);
    ConfigTile::GetLevelStar();
    EXPECT_EQ(ConfigTile::LevelStar(12), 3);
}
