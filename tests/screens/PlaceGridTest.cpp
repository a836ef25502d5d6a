// The place list and the level grid: grid sizes, the level states read from
// the place's stored progress, clicks into the level grid and the game
// screen, places entered through a reward video, and this app's empty grid.
#include <memory>
#include <string>
#include <vector>

#include "engine/uilist/RecyclingTableView.h"
#include "screens/game/GameManager.h"
#include "screens/ScreensTestSupport.h"
#include "screens/level/GuankaViewController.h"
#include "screens/level/ListedLevelParse.h"
#include "screens/level/PlaceViewController.h"
#include "screens/level/UIGuankaCellItem.h"
#include "screens/level/UIGuankaController.h"
#include "screens/level/UIPlaceCellItem.h"
#include "screens/level/UIPlaceController.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/list/CellGrid.h"
#include "uikit/list/UICellBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace {

using Vantor::Game::LevelManager;
using engine::Preferences;

// Runs the two screens on a real navigation stack, with a level parser of a chosen length and a
// made-up place list. The root is only borrowed, while the stack is owned here, and the screens
// pushed on it are shared instances that it does not own.
class PlaceGridTest : public screenstest::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The level click leaves its mark in this field of the shared game manager. It is cleared
        // on both sides of a test, so that a mark from an earlier one cannot pass for a new click.
        Vantor::Game::GameManager::main().fromUIViewController = nullptr;
        root = MakeRoot();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        Vantor::Game::GameManager::main().fromUIViewController = nullptr;
    }
    // Puts a new parser in place of the current one. Call it before Places(), whose list is stored
    // in the parser that is current at that time.
    static void Levels(int n) { GameLevelParse::SetMain(std::make_unique<ListedLevelParse>(n)); }
    // Places with these video flags, as the place list file would give them.
    static void Places(const std::vector<bool>& ads) {
        ItemList list;
        for (size_t i = 0; i < ads.size(); ++i) {
            auto info = std::make_shared<ItemInfo>();
            info->id = "p" + std::to_string(i);
            info->index = static_cast<int>(i);
            info->pic = "UI/Place/Place1";
            info->isAd = ads[i];
            list.push_back(info);
        }
        GameLevelParse::main().SetPlaceList(list);
    }
    // The screen alone on a fresh navigation stack, laid out.
    void Show(UIViewController* screen) {
        auto fresh = std::make_unique<NaviViewController>();
        root->SetRootViewController(fresh.get());  // takes the old stack's screens down
        // The old stack is destroyed only now, after the root has let go of it. The other way
        // round the root would for a moment point to a deleted controller.
        navi = std::move(fresh);
        navi->Push(screen);
        // Time for the pushed screen to create its view and lay out its grid; the helpers below
        // read both.
        Seconds(0.4);
    }
    // Null while the screen has no view, so tests assert on it before use. The same holds for
    // Grid().
    static UIPlaceController* PlaceList() {
        return dynamic_cast<UIPlaceController*>(PlaceViewController::main().ui.get());
    }
    static UIGuankaController* Grid() {
        return dynamic_cast<UIGuankaController*>(GuankaViewController::main().uiGuanka.get());
    }
    // The item views of the rows in view, in grid order, those past the data too.
    template <class Item>
    static std::vector<Item*> Cells(CellGridSource* grid) {
        std::vector<Item*> out;
        engine::RecyclingTableView* table = grid ? grid->tableView.get() : nullptr;
        // A null grid or table gives an empty list, and a row without a built cell is skipped. An
        // item of another type goes in as null, which keeps the positions of the others in the
        // row.
        for (int r = 0; table && r < table->numberOfRows(); ++r)
            if (auto* row = dynamic_cast<UICellBase*>(table->CellForRow(r)))
                for (auto& item : row->listItem) out.push_back(dynamic_cast<Item*>(item.get()));
        return out;
    }
    UIViewController* Top() const { return navi->listController.empty() ? nullptr : navi->listController.back(); }

    AppSceneBase* root = nullptr;
    std::unique_ptr<NaviViewController> navi;
};

TEST_F(PlaceGridTest, SquareCellsFillTheWidth) {
    struct Case {
        float width;
        int base, total, perRow, side, rows;
    };
    // The column count is the width over the base size, rounded up, and the side is the width over
    // that count, rounded down. For 1000 and 192, 5.2 becomes 6 columns and 166.7 a side of 166;
    // 12 items then need 2 rows. No items still give columns and a side but no rows, and a zero
    // width or base gives zeros throughout.
    for (Case c : {Case{1080, 192, 8, 6, 180, 2}, Case{1080, 512, 3, 3, 360, 1}, Case{1080, 360, 7, 3, 360, 3},
                   Case{1080, 400, 4, 3, 360, 2}, Case{1000, 192, 12, 6, 166, 2}, Case{1080, 192, 0, 6, 180, 0},
                   Case{0, 192, 5, 0, 0, 0}, Case{1080, 0, 5, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " / " + std::to_string(c.base));
        CellGrid g = CellGrid::Fit(c.width, c.base, c.total);
        EXPECT_EQ(g.oneCellNum, c.perRow);
        EXPECT_EQ(g.heightCell, c.side);
        EXPECT_EQ(g.numRows, c.rows);
    }
    // Both screens on the 1080-wide canvas, at this app's base sizes.
    Levels(8);
    Places({false, false, false, false});
    Show(&PlaceViewController::main());
    ASSERT_NE(PlaceList(), nullptr);
    EXPECT_EQ(PlaceList()->oneCellNum, 3);
    EXPECT_EQ(PlaceList()->heightCell, 360);
    EXPECT_EQ(PlaceList()->numRows, 2);
    // Two rows of three hold six item views for four places, so the last two lie past the data.
    EXPECT_EQ(Cells<UIPlaceCellItem>(PlaceList()).size(), 6u);
    Show(&GuankaViewController::main());
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->oneCellNum, 6);
    EXPECT_EQ(Grid()->heightCell, 180);
    EXPECT_EQ(Grid()->numRows, 2);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With f as the furthest finished level, levels 0 to f are unlocked, f + 1 is the one being played
// and the rest are locked. With f = 1 levels 0 and 1 are open and level 2 is in play; with f = 4
// of five levels nothing is left to play. Nothing stored counts like -1, which puts level 0 in
// play.
TEST_F(PlaceGridTest, LevelsUnlockUpToOnePastThePlacesFurthestFinished) {
    Levels(5);
    Places({false, false});
    LevelManager::main().placeLevel = 1;
    // If the grid read this key instead of the one for place 1, each of the five levels would come
    // out unlocked.
    Preferences::SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 4);  // another place's progress
    const char* P = UIGuankaCellItem::kImageKeyPlaying;
    const char* L = UIGuankaCellItem::kImageKeyLock;
    const char* U = UIGuankaCellItem::kImageKeyUnlock;
    struct Case {
        int finish;  // -2: nothing stored
        std::vector<std::string> keys;
    };
    // The case with nothing stored has to run first, since later ones write the key and it is not
    // removed in between.
    for (const Case& c : {Case{-2, {P, L, L, L, L}}, Case{-1, {P, L, L, L, L}}, Case{1, {U, U, P, L, L}},
                          Case{4, {U, U, U, U, U}}}) {
        SCOPED_TRACE(c.finish);
        if (c.finish >= -1) Preferences::SetInt("KEY_GAME_LEVEL_PLACE_FINISH1", c.finish);
        // Showing the screen anew for each case builds the grid again, so that it takes up the
        // progress just stored.
        Show(&GuankaViewController::main());
        auto cells = Cells<UIGuankaCellItem>(Grid());
        ASSERT_EQ(cells.size(), 6u);  // a row of six, the last past the data
        EXPECT_FALSE(cells[5]->objContent->activeSelf());
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cells[i]->imageBg->imageKey(), c.keys[i]);
            // The level in play does not count as locked, although it shows no number. The number
            // is set on each item and only hidden on those that are not unlocked.
            EXPECT_EQ(cells[i]->IsLock(), c.keys[i] == L);
            EXPECT_EQ(cells[i]->textTitle->gameObject()->activeSelf(), c.keys[i] == U);
            EXPECT_EQ(cells[i]->textTitle->text(), std::to_string(i + 1));
            EXPECT_EQ(cells[i]->textTitle->title->fontSize, 90);
        }
    }
}

TEST_F(PlaceGridTest, ALevelClickStoresThePlacesLevelAndAsksForTheGameScreen) {
    Levels(4);
    Places({false, false, false});
    LevelManager::main().placeLevel = 2;
    Show(&GuankaViewController::main());
    EXPECT_EQ(static_cast<int>(LevelManager::main().gameLevel), 0);
    auto cells = Cells<UIGuankaCellItem>(Grid());
    ASSERT_GE(cells.size(), 4u);
    // With no progress stored, only level 0 can be entered, so the click on index 2 must neither
    // store a level nor leave a mark in the game manager.
    cells[2]->OnItemClick();  // locked: nothing
    EXPECT_EQ(Vantor::Game::GameManager::main().fromUIViewController, nullptr);
    EXPECT_FALSE(Preferences::HasKey("KEY_GAME_LEVEL_PLACE2"));
    // Level 1 finished puts index 2 in play, so the same click is now accepted.
    Preferences::SetInt("KEY_GAME_LEVEL_PLACE_FINISH2", 1);
    Show(&GuankaViewController::main());
    // The items are fetched again, as the earlier ones belonged to the view that the new stack
    // took down.
    cells = Cells<UIGuankaCellItem>(Grid());
    cells[2]->OnItemClick();
    // The fallback of -9 cannot be taken for a level, so a key that was not written fails the
    // check.
    EXPECT_EQ(Preferences::GetInt("KEY_GAME_LEVEL_PLACE2", -9), 2);
    EXPECT_EQ(Vantor::Game::GameManager::main().fromUIViewController, &GuankaViewController::main());
    EXPECT_GT(UIGuankaController::tick, 0);
}

TEST_F(PlaceGridTest, APlaceLeadsToItsLevelGridAndBackReturns) {
    Levels(3);
    Places({false, false});
    Show(&PlaceViewController::main());
    auto places = Cells<UIPlaceCellItem>(PlaceList());
    ASSERT_GE(places.size(), 2u);
    places[1]->OnItemClick();
    EXPECT_EQ(LevelManager::main().placeLevel, 1);
    EXPECT_EQ(Top(), &GuankaViewController::main());
    EXPECT_EQ(GuankaViewController::main().indexPlace, 1);
    EXPECT_EQ(GuankaViewController::main().fromController, &PlaceViewController::main());
    // The level grid is on top of the stack as soon as the click returns, but its view is read
    // only after two more frames.
    Frames(2);
    ASSERT_NE(Grid(), nullptr);
    // The chosen place travels from the click to the controller and from there to the view; each
    // of the two holds its own index.
    EXPECT_EQ(Grid()->indexPlace, 1);
    EXPECT_EQ(Grid()->textTitle->text(), "Levels");
    Grid()->OnClickBtnBack();
    EXPECT_EQ(Top(), &PlaceViewController::main());
    Frames(2);
    // The first screen of the stack stays on Back.
    ASSERT_NE(PlaceList(), nullptr);
    PlaceList()->OnClickBtnBack();
    // A stack with one screen left ignores Back, so the place list keeps its view and the user is
    // not left with an empty stack.
    EXPECT_EQ(navi->listController.size(), 1u);
    EXPECT_NE(PlaceList(), nullptr);
}

TEST_F(PlaceGridTest, AVideoPlaceOpensAtOnceAndAnAdFreeUserSeesNoVideoIcon) {
    Preferences::SetInt("app_check_finished2", 1);
    Levels(3);
    Places({false, true});
    Show(&PlaceViewController::main());
    auto places = Cells<UIPlaceCellItem>(PlaceList());
    ASSERT_GE(places.size(), 2u);
    EXPECT_FALSE(places[0]->imageIcon->gameObject()->activeSelf());
    // Only the place with the video flag shows the icon, and the icon takes the place of its
    // title.
    EXPECT_TRUE(places[1]->imageIcon->gameObject()->activeSelf());
    EXPECT_FALSE(places[1]->textTitle->gameObject()->activeSelf());
    // Taken before the click, so that a video asked for earlier does not count.
    int shows = CallCount("com.vantor.common.AdVideoCommon", "show");
    places[1]->OnItemClick();
    // In the same call: the level grid is on top and the video was asked for.
    EXPECT_EQ(Top(), &GuankaViewController::main());
    EXPECT_EQ(LevelManager::main().placeLevel, 1);
    EXPECT_EQ(CallCount("com.vantor.common.AdVideoCommon", "show"), shows + 1);

    Preferences::SetInt(Common::KEY_APP_NO_AD, 1);
    // The ad-free flag is set while the list is up, so the screen is shown again to build items
    // that take it into account. The place itself keeps its video flag; only the icon goes.
    Show(&PlaceViewController::main());
    places = Cells<UIPlaceCellItem>(PlaceList());
    ASSERT_GE(places.size(), 2u);
    EXPECT_FALSE(places[1]->imageIcon->gameObject()->activeSelf());
}

// Levels() is not called here, so the number of levels comes from the app's own parser and not
// from a listed one.
TEST_F(PlaceGridTest, ThisAppsLevelListGivesAnEmptyGrid) {
    Places({false, false});
    Show(&GuankaViewController::main());
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->totalItem, 0);
    EXPECT_EQ(Grid()->numRows, 0);
    EXPECT_EQ(Grid()->tableView->cellCount(), 0);
    // The columns follow from the width and the base size alone, so there are still six with no
    // levels to fill them.
    EXPECT_EQ(Grid()->oneCellNum, 6);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
