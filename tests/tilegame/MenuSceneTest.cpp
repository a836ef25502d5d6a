// The menu scene: the staggered show, the level label, the hidden hack
// counter, the coin counter and the way to "Play".
#include "tests/tilegame/TileSceneSupport.h"

#include <cmath>
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/Menu_CoinGroup.h"

using namespace tilescenes;
using engine::Engine;

namespace {

class MenuSceneTest : public TileSceneTest {
protected:
    // Loads "Menu" directly and runs its first frame; returns the menu.
    MenuManager* OpenMenu() {
        Engine::Get().LoadScene("Menu");
        Frames(1);
        // The clock is read after the first frame, so the times in the tests count from there and
        // not from the load.
        t0 = engine::Time::time();
        return MenuManager::instance.get();
    }
    double t0 = 0;
};

TEST_F(MenuSceneTest, ButtonsAppearAtTheirTimes) {
    MenuManager* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    struct Item {
        const char* path;
        double at;
    } items[] = {
        {"/Canvas/Safe/BtnSetting", 0.1}, {"/Canvas/Safe/CoinGroup", 0.1}, {"/Canvas/Safe/BtnShop", 0.3},
        {"/Canvas/Safe/BtnChest", 0.3},   {"/Canvas/Safe/BtnGift", 0.4},   {"/Canvas/Safe/BtnRemoveAd", 0.4},
        {"/Canvas/Safe/Logo", 0.45},      {"/Canvas/Safe/BtnLevel", 0.5},  {"/Canvas/Safe/BtnPlay", 0.75},
    };
    // Holds the first moment each object was seen active, measured from t0. Objects that never
    // appear have no entry, which the second loop catches.
    std::map<std::string, double> shownAt;
    auto* canvas = Engine::Get().FindObject("/Canvas");
    ASSERT_NE(canvas, nullptr);
    for (int f = 0; f < 90; ++f) {
        for (auto& it : items) {
            // Find takes a path relative to the canvas, so the leading "/Canvas/" is cut off. It
            // must also return objects that are still hidden, since every item is looked up before
            // it appears.
            auto* go = canvas->Find(std::string(it.path).substr(std::string("/Canvas/").size()));
            ASSERT_NE(go, nullptr) << it.path;
            if (go->activeSelf() && !shownAt.count(it.path)) shownAt[it.path] = engine::Time::time() - t0;
        }
        Frames(1);
    }
    for (auto& it : items) {
        SCOPED_TRACE(it.path);
        ASSERT_TRUE(shownAt.count(it.path));
        // The sequence starts the frame after the menu's first frame.
        EXPECT_GE(shownAt[it.path], it.at - 1e-6);
        // The lower bound forbids showing early and the upper one allows two frames of delay: the
        // logo, due at 0.45, may appear up to 0.45 plus two frames.
        EXPECT_LE(shownAt[it.path], it.at + 2 * kDt + 1e-6);
    }
    EXPECT_FALSE(canvas->Find("Safe/BtnParty")->activeSelf()) << "the hack button stays hidden";
    EXPECT_FALSE(canvas->Find("LockGroup")->activeSelf());
}

TEST_F(MenuSceneTest, BoughtStarterPackAndRemovedAdsHideTheirButtons) {
    // Both purchases are recorded before the menu loads, so its show sequence must leave these two
    // buttons out.
    ConfigTile::SetBuyIAP(IAP_ID::glimbrook_starter_pack);
    ConfigTile::SetRemoveAd();
    OpenMenu();
    Run(1.2);
    auto* canvas = Engine::Get().FindObject("/Canvas");
    EXPECT_FALSE(canvas->Find("Safe/BtnGift")->activeSelf());
    EXPECT_FALSE(canvas->Find("Safe/BtnRemoveAd")->activeSelf());
    // The shop button shows that the sequence did run, so the two hidden buttons are not merely
    // late.
    EXPECT_TRUE(canvas->Find("Safe/BtnShop")->activeSelf());
}

// "{0}:{1}" of the text of "Level" and the reached level, in the language set.
TEST_F(MenuSceneTest, LevelLabel) {
    struct Case {
        int language;
        int level;
        const char* expected;
    } cases[] = {{10, 1, "Level:1"}, {10, 37, "Level:37"}, {6, 5, "关卡:5"}};
    // The scene is loaded again for each case because language and level are set beforehand and
    // the label is read after the menu's first frame. For language 10 and level 37 the pattern
    // gives "Level:37".
    for (const auto& c : cases) {
        Language::main().SetLanguage(c.language, false);
        ConfigTile::currLevel = c.level;
        OpenMenu();
        auto* t = Engine::Get().FindObject("/Canvas")->Find("Safe/BtnPlay/TxtLevel")->GetComponent<engine::Text>();
        EXPECT_EQ(t->text, c.expected);
    }
}

TEST_F(MenuSceneTest, TenthPartyTapSetsHackMode) {
    MenuManager* menu = OpenMenu();
    // Twelve taps cover both sides of the limit: the ninth must leave the mode off, the tenth
    // turns it on, and the eleventh and twelfth must not turn it off again.
    for (int i = 1; i <= 12; ++i) {
        menu->TouchParty();
        EXPECT_EQ(ConfigTile::isHackMode, i >= 10) << i;
    }
}

TEST_F(MenuSceneTest, EveryCoinChangePunchesTheCounterFromScaleOne) {
    OpenMenu();
    // Waits until the coin group has been shown, so that its own appearance is not mistaken for a
    // punch.
    Run(1.0);
    auto* text = Engine::Get().FindObject("/Canvas")->Find("Safe/CoinGroup/Text");
    ConfigTile::SetCoin(250);
    // Read without running a frame, so the number must change within SetCoin; only the punch takes
    // time.
    EXPECT_EQ(text->GetComponent<engine::Text>()->text, "250");
    bool punched = false;
    // Any of the six frames may show the punch, so the test does not depend on the curve's exact
    // shape.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        punched = punched || std::abs(text->localScale().x - 1.0f) > 1e-3f;
    }
    EXPECT_TRUE(punched);
    ConfigTile::SetCoin(260);
    // The second change comes while the first punch may still be running. Going back to exactly 1
    // first keeps quick changes from piling up and leaving the text at a wrong size.
    EXPECT_EQ(text->localScale().x, 1.0f) << "a new change starts again from scale 1";
    Run(1.0);
    EXPECT_NEAR(text->localScale().x, 1.0f, 1e-4);
}

TEST_F(MenuSceneTest, PlayLeavesForPlayOnceBehindTheBlocker) {
    MenuManager* menu = OpenMenu();
    Run(1.2);
    auto* lock = Engine::Get().FindObject("/Canvas")->Find("LockGroup");
    ASSERT_TRUE(Tap("/Canvas/Safe/BtnPlay"));
    // The click animation plays, then the menu leaves behind its blocker.
    ASSERT_TRUE(RunUntil([&] { return menu->playRequests > 0; }, 1.0));
    EXPECT_EQ(menu->playRequests, 1);
    EXPECT_TRUE(lock->activeSelf());
    // The flag marks a level picked from the list, so the plain play button must leave it unset.
    EXPECT_FALSE(ConfigTile::isSelectLevel);
    // The request comes before the scene change, which gets three frames to finish; the load count
    // then shows that it happened once.
    Frames(3);
    EXPECT_EQ(Engine::Get().activeScene().name(), "Play");
    EXPECT_EQ(Loads("Play"), 1);
}

}  // namespace
