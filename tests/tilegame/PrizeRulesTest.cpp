// The pure rules behind the prize popups: the wheel's weighted pick, the
// countdown texts, the pending-reward record and the chest's contents.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/prefs/Preferences.h"
#include "tests/tilegame/MetaTestSupport.h"
#include "tilegame/meta/ChestPopup.h"
#include "tilegame/meta/CountDownTimeGroup.h"
#include "tilegame/meta/CountDownTimeGroupFake.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/RandomExtension.h"
#include "tilegame/meta/SpinPopup.h"
#include "tilegame/play/ConfigTile.h"

namespace {

using metatest::MetaTest;

// Most tests here are tables of inputs and expected answers run against static rule functions, so
// a failing row names the rule it breaks. Where draws are random, the engine's generator is seeded
// first so that a run repeats. Tests that need stored preferences, captured errors or running
// frames use the MetaTest fixture instead of a plain TEST. The reward tests follow one stored
// record: Add appends lines under a preference key, then Collect or CreditStored pays them out and
// removes them.
const std::vector<float> kFirstOnly{10, 0, 0, 0, 0, 0, 0, 0};
const std::vector<float> kLastOnly{0, 0, 0, 0, 0, 0, 0, 10};

// A pick is a 1-based position among the weights, while sectors run from 0 to 7, so pick 8 wraps
// round to sector 0. The draw is compared with running sums: for weights 1, 2, 3 the sums are 1,
// 3, 6, and a draw of 3 reaches the second sum, giving pick 2.
TEST(RandomPercentage, PicksByDrawAndMapsToSectors) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int pick, sector;
    } cases[] = {
        {kFirstOnly, 0, 1, 1},     {kFirstOnly, 5, 1, 1},    {kFirstOnly, 10, 1, 1},
        // A zero weight still matches on its boundary: a draw of 0 is the first weight's.
        {kLastOnly, 0, 1, 1},      {kLastOnly, 0.001f, 8, 0}, {kLastOnly, 10, 8, 0},
        // A draw on the boundary between two weights goes to the earlier one.
        {{5, 5}, 5, 1, 1},         {{5, 5}, 5.001f, 2, 2},   {{1, 2, 3}, 3, 2, 2},
        // One weight p: above p answers 1, else 0 (a draw in [0, 100]).
        {{30}, 30, 0, 0},          {{30}, 30.5f, 1, 1},      {{30}, 0, 0, 0},
        // No weights answer 0.
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weights " << c.weights.size() << " draw " << c.draw);
        const int pick = RandomExtension::RandomPercentageAt(c.weights, c.draw);
        EXPECT_EQ(pick, c.pick);
        EXPECT_EQ(SpinPopup::SectorOf(pick), c.sector);
    }
    // A single weight is a percentage, so its draw spans 100 whatever the weight is; a longer list
    // draws up to its own sum, here 10.
    EXPECT_EQ(RandomExtension::DrawRange({30}), 100.0f);
    EXPECT_EQ(RandomExtension::DrawRange(kLastOnly), 10.0f);
}

TEST(RandomPercentage, OnlyWeightedSectorsComeUpWithRandomDraws) {
    engine::Random::InitState(3);
    std::set<int> firstOnly, lastOnly;
    for (int i = 0; i < 500; ++i) {
        firstOnly.insert(SpinPopup::SectorOf(RandomExtension::RandomPercentage(kFirstOnly)));
        lastOnly.insert(SpinPopup::SectorOf(RandomExtension::RandomPercentage(kLastOnly)));
    }
    // Every draw from 0 to 10 is within the first weight, both ends included, so this set can be
    // exact, unlike the one for the last weight.
    EXPECT_EQ(firstOnly, (std::set<int>{1}));
    EXPECT_EQ(lastOnly.count(0), 1u);
    EXPECT_LE(lastOnly.size(), 2u);  // sector 1 only for a draw of exactly 0
}

TEST(SpinWheel, RestAnglesAreFortyFiveDegreesPerSector) {
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(SpinPopup::RestAngle(k), 45.0f * k);
    // A full turn comes back as 0, not 360.
    EXPECT_FLOAT_EQ(SpinPopup::RestAngle(8), 0);
}

TEST(CountDownTexts, HoursMinutesSeconds) {
    // Fractions are cut, not rounded (59.9 shows 59), negative time shows zero, and hours do not
    // roll over into days: 171600 s is 47 * 3600 + 40 * 60.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {86400, "24:00:00"}, {59.9f, "00:00:59"}, {0, "00:00:00"},
                 {-3, "00:00:00"},   {171600, "47:40:00"}};
    for (const Case& c : cases) EXPECT_EQ(CountDownTimeGroup::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(CountDownTexts, TheDisplayOnlyCountdownRestartsAtItsStartTime) {
    // The remainder is cut to whole seconds and a zero is replaced by the start value: 10 - 9.2
    // leaves 0.8, which cuts to 0 and so shows 10 again. With 100.5 s gone, 71499.5 more than
    // 100000 remain, shown as 171499.
    struct Case {
        int start;
        double since;
        long long shown;
    } cases[] = {{171600, 0, 171600}, {171600, 100.5, 171499}, {171600, 171599.5, 171600}, {171600, 171601, 171600},
                 {10, 9.2, 10}};
    for (const Case& c : cases) EXPECT_EQ(CountDownTimeGroupFake::Shown(c.start, c.since), c.shown) << c.since;
}

TEST_F(MetaTest, TheDisplayOnlyCountdownWritesItsTextEveryRealSecond) {
    auto* go = engine::GameObject::Create("Fake", canvas);
    // The object stays inactive while it is put together, so the countdown does not start before
    // its text and start time are set.
    go->SetActive(false);
    auto* fake = go->AddComponent<CountDownTimeGroupFake>();
    fake->txtTime = go->AddComponent<engine::Text>();
    fake->TIME_START = 100000;
    go->SetActive(true);
    const double at = engine::Time::realtimeSinceStartup();
    // No frame has run since the activation, so the first text must come from the activation
    // itself and not from the first tick.
    EXPECT_EQ(fake->txtTime->text, ConfigTile::FormatTime(CountDownTimeGroupFake::Shown(100000, at)));
    Run(2.02);
    const std::string shown = fake->txtTime->text;  // written at the tick 2 s in (give or take a frame)
    EXPECT_TRUE(shown == ConfigTile::FormatTime(CountDownTimeGroupFake::Shown(100000, at + 2)) ||
                shown == ConfigTile::FormatTime(CountDownTimeGroupFake::Shown(100000, at + 2.05)))
        << shown;
    // 27:46:40 is the full 100000 s, so this fails if the text was written once and then stood
    // still.
    EXPECT_NE(fake->txtTime->text, "27:46:40");
}

class PendingRewardTest : public MetaTest {
protected:
    static ConfigItemShopData Line(SHOPITEM kind, int count) {
        ConfigItemShopData l;
        l.shopItemType = kind;
        l.countItem = count;
        return l;
    }
};

// The second argument multiplies the payout but not the match against the record: 10 + 50 * 2
// gives 110 coins, while the stored line of 50 is the one removed. The undo count ends at 5
// because a new store starts with 3.
TEST_F(PendingRewardTest, CollectCreditsItsLinesAndTakesOnlyThemOffTheRecord) {
    ConfigTile::SetCoin(10);
    PendingReward::Add({Line(SHOPITEM::COIN, 50)});
    PendingReward::Add({Line(SHOPITEM::UNDO, 2)});
    PendingReward::Collect({Line(SHOPITEM::COIN, 50)}, 2);
    EXPECT_EQ(ConfigTile::GetCoin(), 110);
    ASSERT_EQ(PendingReward::Lines().size(), 1u);
    EXPECT_EQ(PendingReward::Lines()[0].shopItemType, SHOPITEM::UNDO);
    PendingReward::Collect({Line(SHOPITEM::UNDO, 2)}, 1);
    // Taking off the last line deletes the key instead of leaving an empty list behind.
    EXPECT_FALSE(engine::Preferences::HasKey(PendingReward::kKey));
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), 5);
}

TEST_F(PendingRewardTest, ARecordLeftAtStartIsCreditedOnceAtItsOwnCount) {
    ConfigTile::SetCoin(5);
    PendingReward::Add({Line(SHOPITEM::COIN, 1500), Line(SHOPITEM::SHUFFLE, 1)});
    // The result is the number of lines credited, not the amount; the second call finds no record
    // and returns 0, which is what prevents a double payout.
    EXPECT_EQ(PendingReward::CreditStored(), 2);
    EXPECT_EQ(PendingReward::CreditStored(), 0);
    EXPECT_EQ(ConfigTile::GetCoin(), 1505);
    EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 4);
    EXPECT_FALSE(engine::Preferences::HasKey(PendingReward::kKey));
}

// In the last record, [0,40] and [0,2] are sound coin lines and add up to 42; the unknown kind 9,
// the negative count and the string are skipped one by one without dropping their neighbours. The
// key goes even when nothing was credited, so a bad record is not met again at the next start.
TEST_F(PendingRewardTest, AMalformedRecordIsLoggedAndCreditsOnlyItsSoundLines) {
    struct Case {
        const char* stored;
        int coins;
    } cases[] = {{"not json", 0}, {"{\"a\":1}", 0}, {"[[0,40],[9,1],[0,-5],\"x\",[0,2]]", 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ConfigTile::SetCoin(0);
        errors.clear();
        engine::Preferences::SetString(PendingReward::kKey, c.stored);
        PendingReward::CreditStored();
        EXPECT_EQ(ConfigTile::GetCoin(), c.coins);
        EXPECT_FALSE(errors.empty());
        EXPECT_FALSE(engine::Preferences::HasKey(PendingReward::kKey));
    }
}

TEST(PendingRewardSums, CoinsSaturateInsteadOfWrapping) {
    EXPECT_EQ(PendingReward::SaturatingAdd(2147483000, 1000), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 itself does not fit an int.
    EXPECT_EQ(PendingReward::SaturatingAdd(-2147483000, -1000), -2147483647 - 1);
    EXPECT_EQ(PendingReward::SaturatingAdd(40, 2), 42);
}

TEST(ChestContents, AlwaysCoinsAndAFullChestAlwaysASuggest) {
    engine::Random::InitState(11);
    for (bool full : {false, true}) {
        for (int i = 0; i < 200; ++i) {
            const auto lines = ChestPopup::DrawContents(full);
            // Must be fatal, since the next lines index the first entry.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].shopItemType, SHOPITEM::COIN);
            EXPECT_GE(lines[0].countItem, 50);
            EXPECT_LE(lines[0].countItem, 99);
            bool suggest = false;
            for (const auto& l : lines) {
                EXPECT_GE(l.countItem, 1);
                EXPECT_EQ(l.price, 0);
                if (l.shopItemType == SHOPITEM::SUGGEST) {
                    suggest = true;
                    // A full chest may hold two suggests in a line, another chest at most one;
                    // helps of other kinds come singly.
                    EXPECT_LE(l.countItem, full ? 2 : 1);
                } else if (l.shopItemType != SHOPITEM::COIN) {
                    EXPECT_EQ(l.countItem, 1);
                }
            }
            if (full) {
                EXPECT_TRUE(suggest);
            }
        }
    }
}

}  // namespace
