// The more-apps popup: rows by orientation, the click behind the parental
// gate of children's builds, and Back.
#include "ScreensTestSupport.h"
#include "engine/platform/DesktopJavaHost.h"
#include "net/MoreViewController.h"
#include "net/UIMoreAppController.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"

using namespace screenstest;

namespace {

class MoreAppsPopupTest : public ScreensTest {
protected:
    // The root must exist before the popup is shown. The view is read after three frames and may
    // be null, so callers assert on it before use.
    UIMoreAppController* Open() {
        MakeRoot();
        MoreViewController::main().Show(nullptr, nullptr);
        Frames(3);
        return MoreViewController::main().uiMoreApp.get();
    }
    // The index runs through title, id and url, so an app can be told by its number: entry 1 has
    // the id "com.vantor.app1".
    static std::vector<ItemInfo> Apps(int n) {
        std::vector<ItemInfo> list(n);
        for (int i = 0; i < n; ++i) {
            list[i].title = "App " + std::to_string(i);
            list[i].id = "com.vantor.app" + std::to_string(i);
            list[i].url = "https://a.example/" + std::to_string(i);
        }
        return list;
    }
    size_t Intents() { return engine::DesktopJavaHost::Current()->CallsOf("MainActivity", "openMarketIntent").size(); }
};

// Three apps make the rounding visible: one per row gives 3 rows, and two per row gives 2 rows
// with the last one half filled.
TEST_F(MoreAppsPopupTest, OneAppARowInPortraitAndTwoInLandscape) {
    struct Case {
        int w, h, perRow, rows;
    } cases[] = {{1080, 1920, 1, 3}, {1920, 1080, 2, 2}};
    for (const auto& c : cases) {
        engine::Engine::Get().Reset();
        // The size is set after the engine reset and before the popup opens, so that the popup
        // lays itself out for this orientation.
        engine::Screen::SetSize(c.w, c.h);
        UIMoreAppController* ui = Open();
        ASSERT_NE(ui, nullptr) << c.w;
        // Its own parser asks for nothing: the list stays empty.
        Frames(10);
        EXPECT_TRUE(ui->listItem().empty());
        // The list is handed in through the parser's own callback, so the rows are built as they
        // would be after a finished download.
        ui->OnMoreAppParserFinished(nullptr, Apps(3));
        EXPECT_EQ(ui->tableView->oneCellNum, c.perRow) << c.w;
        EXPECT_EQ(ui->tableView->numRows, c.rows) << c.w;
        MoreViewController::main().Close();
    }
}

TEST_F(MoreAppsPopupTest, AClickInAChildrensBuildOpensOnlyAfterARightAnswer) {
    UIMoreAppController* ui = Open();  // the packaged build is a children's build
    ASSERT_NE(ui, nullptr);
    ui->OnMoreAppParserFinished(nullptr, Apps(2));
    // Only the index is filled in, so the click has to find the app in the list by position: index
    // 1 leads to "com.vantor.app1".
    UICellItemBase item;
    item.index = 1;
    // The wrong answer goes first. The check for no intents in the second round then also proves
    // that the wrong answer of the first round opened nothing.
    for (bool right : {false, true}) {
        ui->OnCellItemDidClick(&item);
        Frames(2);
        UIParentGate* gate = ParentGateViewController::main().ui.get();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(Intents(), 0u);
        // The gate's result is reported directly, without keying in a product; the gate's own
        // tests cover the keys.
        gate->callbackClose(gate, right);
        ParentGateViewController::main().Close();
    }
    auto calls = engine::DesktopJavaHost::Current()->CallsOf("MainActivity", "openMarketIntent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0), "market://details?id=com.vantor.app1");
}

TEST_F(MoreAppsPopupTest, BackClosesThePopup) {
    UIMoreAppController* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->OnClickBtnBack();
    Frames(2);
    EXPECT_FALSE(MoreViewController::main().isShown());
    EXPECT_EQ(MoreViewController::main().uiMoreApp.get(), nullptr);
}

}  // namespace
