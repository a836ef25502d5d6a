// The menu and play screens on the reference phone, a tall phone with top
// and bottom insets and a tablet: every button lies inside the safe area and
// at least 40 pixels from the screen's edges, and the play screen's buttons
// stay clear of the board's bar, whose seven marks stand under its places.
#include "tests/tilegame/TileSceneSupport.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/ItemTile.h"
#include "tilegame/play/ItemTileSlot.h"

using namespace tilescenes;
using engine::Engine;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

struct Device {
    const char* name;
    int w, h;
    float insetTop, insetBottom;
};
const Device kDevices[] = {
    {"reference phone", 1080, 1920, 0, 0},
    {"tall phone", 1242, 2688, 132, 102},
    {"tablet", 1536, 2048, 0, 0},
};

// The object's rectangle in screen pixels (origin bottom left).
Rect ScreenRect(GameObject* go) {
    auto* rt = engine::RectTransform::Of(go);
    engine::Vec3 c[4];
    rt->GetWorldCorners(c);
    auto* canvas = go->GetComponentInParent<engine::Canvas>()->rootCanvas();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (auto& p : c) {
        Vec2 s;
        if (canvas->drawsAsOverlay()) {
            s = canvas->worldToScreen().Apply({p.x, p.y});
        } else {
            engine::Vec3 v = engine::Camera::main()->WorldToScreenPoint(p);
            s = {v.x, v.y};
        }
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

class TileLayoutTest : public TileSceneTest {
protected:
    void Use(const Device& d) {
        engine::Screen::SetSize(d.w, d.h);
        engine::Screen::SetSafeArea({0, d.insetBottom, static_cast<float>(d.w), d.h - d.insetTop - d.insetBottom});
    }
    // The stored reached level, with every tutorial stored as finished.
    static void StoreLevelPastTheTutorials(int level) {
        for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
            engine::Preferences::SetInt(k, 1);
        engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, level);
    }
    // The play scene on the device, its interface and board in place.
    void OpenPlay(const Device& d) {
        Use(d);
        Engine::Get().LoadScene("Play");
        Run(2.5);
    }
    void ExpectInside(const Device& d, const std::string& path) {
        GameObject* go = Engine::Get().FindObject(path);
        ASSERT_NE(go, nullptr) << path;
        const Rect r = ScreenRect(go);
        SCOPED_TRACE(path);
        EXPECT_GE(r.x, 40 - 0.5f);
        EXPECT_LE(r.x + r.width, d.w - 40 + 0.5f);
        EXPECT_GE(r.y, std::max(40.0f, d.insetBottom) - 0.5f);
        EXPECT_LE(r.y + r.height, d.h - std::max(40.0f, d.insetTop) + 0.5f);
    }
};

TEST_F(TileLayoutTest, MenuButtonsStayInsideTheSafeArea) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        Use(d);
        Engine::Get().LoadScene("Menu");
        Run(1.2);
        for (const char* b : {"BtnSetting", "CoinGroup", "BtnShop", "BtnGift", "BtnRemoveAd", "BtnChest", "Logo",
                              "BtnLevel", "BtnPlay"})
            ExpectInside(d, std::string("/Canvas/Safe/") + b);
        // The logo does not run into the buttons below it.
        EXPECT_GT(ScreenRect(Engine::Get().FindObject("/Canvas/Safe/Logo")).y,
                  ScreenRect(Engine::Get().FindObject("/Canvas/Safe/BtnPlay")).y +
                      ScreenRect(Engine::Get().FindObject("/Canvas/Safe/BtnPlay")).height);
    }
}

TEST_F(TileLayoutTest, PlayButtonsStayInsideTheSafeAreaAndClearOfTheBar) {
    StoreLevelPastTheTutorials(1000);
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        OpenPlay(d);
        const std::string top = "/Play/Canvas/Safe/Top/", foot = "/Play/Canvas/Safe/Footer/";
        for (const std::string& b : {top + "BtnPause", top + "BtnPigBank", top + "BtnWatchVideo", top + "TxtLevel",
                                     foot + "BtnUndo", foot + "BtnSuggest", foot + "BtnShuffle"})
            ExpectInside(d, b);
        // The bar backdrop lies between the footer and the board.
        const Rect bar = ScreenRect(Engine::Get().FindObject("/Play/BarBackdrop"));
        const Rect footer = ScreenRect(Engine::Get().FindObject(foot + "FooterBG"));
        EXPECT_GT(bar.y, footer.y + footer.height);
        EXPECT_GE(bar.x, 0);
        EXPECT_LE(bar.x + bar.width, d.w);
    }
}

TEST_F(TileLayoutTest, TheBarShowsSevenMarksUnderItsSevenPlaces) {
    StoreLevelPastTheTutorials(30);
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        OpenPlay(d);
        GameLevelManager* board = GameLevelManager::instance.get();
        ASSERT_TRUE(board && board->slotParentTranform);
        GameObject* marks = Engine::Get().FindObject("/Play/BarBackdrop/Marks");
        ASSERT_TRUE(marks);
        EXPECT_EQ(marks->childCount(), GameLevelManager::kBarSize);
        for (int i = 0; i < GameLevelManager::kBarSize; ++i) {
            SCOPED_TRACE(i);
            GameObject* mark = marks->Find("Mark" + std::to_string(i));
            ASSERT_TRUE(mark);
            engine::Vec3 c[4];
            engine::RectTransform::Of(mark)->GetWorldCorners(c);
            const engine::Vec3 place = board->slotParentTranform->TransformPoint(ItemTileSlot::SlotPosition(i));
            EXPECT_NEAR((c[0].x + c[2].x) / 2, place.x, 0.005f);
            EXPECT_NEAR((c[0].y + c[2].y) / 2, place.y, 0.005f);
            EXPECT_LT(c[2].x - c[0].x, ItemTile::TILE_SIZE);  // a tile in the bar covers its mark
        }
    }
}

}  // namespace
