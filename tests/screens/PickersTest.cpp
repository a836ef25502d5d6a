// The share and rating pickers: rows of four icons per configured target,
// what a pick hands on, and that a rating pick always opens the store page.
#include "ScreensTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/uilist/RecyclingTableView.h"
#include "screens/pickers/CommentViewController.h"
#include "screens/pickers/ShareViewController.h"
#include "screens/pickers/UIGridPickerItem.h"
#include "uikit/list/UICellBase.h"

using namespace screenstest;

namespace {

class PickersTest : public ScreensTest {
protected:
    // The two pickers are shared instances that outlive a test, so their handlers are cleared
    // before and after each one. A handler left behind would also hold references to local
    // variables of a finished test.
    void SetUp() override {
        ScreensTest::SetUp();
        MakeRoot();
        for (const char* m : {"ShareInit", "InitPlatform", "SetObjectInfo", "ShareWeb"})
            engine::DesktopJavaHost::Current()->SetAnswer("com.vantor.common.Share", m, "");
        ShareViewController::main().callBackClick = nullptr;
        CommentViewController::main().callBackClick = nullptr;
    }
    void TearDown() override {
        ShareViewController::main().callBackClick = nullptr;
        CommentViewController::main().callBackClick = nullptr;
        ScreensTest::TearDown();
    }
    // Replaces the configured targets. Call it before Show(), since the grid is built from this
    // list; the entries differ only in their source.
    static void SharePlatforms(const std::vector<std::string>& sources) {
        auto& list = Config::main().listSharePlatform;
        list.clear();
        for (auto& s : sources) list.push_back(std::make_shared<SharePlatformInfo>(SharePlatformInfo{s, "1", "2"}));
    }
    // The counterpart for the rating picker: one store per source, in the given order, which is
    // also the order of the icons.
    static void Stores(const std::vector<std::string>& sources) {
        auto& list = Config::main().listAppStore;
        list.clear();
        for (auto& s : sources) {
            auto item = std::make_shared<ItemInfo>();
            item->source = s;
            list.push_back(item);
        }
    }
    // The shown items of a row of the picker's grid.
    static std::vector<UIGridPickerItem*> Shown(UIGridPicker* ui, int row) {
        std::vector<UIGridPickerItem*> out;
        auto* cell = dynamic_cast<UICellBase*>(ui->tableView->CellForRow(row));
        // A row that is out of range or not built gives an empty list, so callers check the size
        // before they index into it.
        if (!cell) return out;
        // A row keeps item views past the end of the data, with their content switched off. They
        // are left out here, so five targets give one shown item in the second row.
        for (auto& r : cell->listItem)
            if (auto* item = dynamic_cast<UIGridPickerItem*>(r.get()); item && item->objContent->activeSelf())
                out.push_back(item);
        return out;
    }
    int MarketIntents() const { return CallCount("com.vantor.host.MainActivity", "openMarketIntent"); }
};

// Rows are rounded up: five targets give 2 rows with 1 icon in the last, four fill exactly 1 row,
// and none gives 0 rows.
TEST_F(PickersTest, ShareTargetsFillRowsOfFourAndNoneGivesAnEmptyGrid) {
    struct Case {
        std::vector<std::string> sources;
        int rows;
        size_t lastRowShown;
    };
    const Case cases[] = {
        {{"weixin", "weixinfriend", "qq", "qqzone", "weibo"}, 2, 1},
        {{"weixin", "qq", "weibo", "email"}, 1, 4},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources.size());
        SharePlatforms(c.sources);
        auto& picker = ShareViewController::main();
        picker.Show();
        Frames(3);
        UIShare* ui = picker.ui.get();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->numRows, c.rows);
        EXPECT_EQ(ui->tableView->numberOfRows(), c.rows);
        // With no targets there is no row to look into, and c.rows - 1 would be -1.
        if (c.rows > 0) {
            auto first = Shown(ui, 0);
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(first[0]->textItem->text, Language::main().GetString("SHARE_TITLE_WEIXIN"));
            EXPECT_TRUE(first[0]->imageItem->sprite && first[0]->imageItem->sprite->texture());
            EXPECT_EQ(Shown(ui, c.rows - 1).size(), c.lastRowShown);
        }
        // The picker is closed and given a frame to go, so that the next case builds its grid from
        // the new list.
        picker.Close();
        Frames(1);
    }
}

TEST_F(PickersTest, ASharePickGoesToTheHandlerElseOutAsAWebShareAndClosesThePicker) {
    SharePlatforms({"weixin", "qq"});
    auto& picker = ShareViewController::main();
    std::vector<std::string> picked;
    // The round with a handler comes first and adds "qq" to the list once. The second round checks
    // the Java calls instead, as its pick has no handler to go to.
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        picker.callBackClick = nullptr;
        if (withCallback) picker.callBackClick = [&](ItemInfo* item) { picked.push_back(item->source); };
        picker.Show();
        Frames(2);
        ASSERT_NE(picker.ui.get(), nullptr);
        // The view holds the text and link to be shared. They are set before the pick, because the
        // web share passes them on after the target's name.
        picker.ui->strShareTitle = "T";
        picker.ui->strShareDetail = "D";
        picker.ui->strShareUrl = "https://example.com/app";
        // The popup always hands the pick on; a picker without a handler of
        // its own shares the page itself.
        if (!withCallback) picker.ui->callBackClick = nullptr;
        // Earlier calls are dropped, so that the shares read below can come only from this pick.
        engine::DesktopJavaHost::Current()->ClearCalls();
        // Index 1 is the second configured target, "qq".
        picker.ui->OnPick(1);
        Frames(1);
        auto shares = engine::DesktopJavaHost::Current()->CallsOf("com.vantor.common.Share", "ShareWeb");
        if (withCallback) {
            EXPECT_EQ(picked, std::vector<std::string>{"qq"});
            EXPECT_TRUE(shares.empty());
        } else {
            ASSERT_EQ(shares.size(), 1u);
            EXPECT_EQ(shares[0].args, (std::vector<std::string>{"qq", "T", "D", "https://example.com/app"}));
        }
        // The picker closes itself in both rounds, whether or not a handler took the pick.
        EXPECT_EQ(picker.objController.get(), nullptr);
    }
}

TEST_F(PickersTest, ARatingPickOpensTheStorePageAlsoWithoutACallback) {
    Stores({"xiaomi", "huawei"});
    auto& picker = CommentViewController::main();
    std::vector<std::string> picked;
    // The round without a handler comes first, yet the store page must open in both. The handler
    // hears of the pick in addition, so the list checked after the loop holds just one "huawei".
    for (bool withCallback : {false, true}) {
        SCOPED_TRACE(withCallback);
        picker.callBackClick = nullptr;
        if (withCallback) picker.callBackClick = [&](ItemInfo* item) { picked.push_back(item->source); };
        picker.Show();
        Frames(3);
        ASSERT_NE(picker.ui.get(), nullptr);
        // The items are read from the laid-out row, which is why more frames run here than in the
        // share test, where the pick is made by index.
        auto row = Shown(picker.ui.get(), 0);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[1]->textItem->text, Language::main().GetString("COMMENT_HUAWEI"));
        // Calls pile up over both rounds, so the count is compared with the one before the tap,
        // and the newest call is the one whose store package is checked.
        int before = MarketIntents();
        row[1]->OnItemClick();  // the tap on the store's icon
        Frames(1);
        ASSERT_EQ(MarketIntents(), before + 1);
        EXPECT_EQ(engine::DesktopJavaHost::Current()->CallsOf("com.vantor.host.MainActivity", "openMarketIntent")
                      .back()
                      .args.at(1),
                  "com.huawei.appmarket");
        EXPECT_EQ(picker.objController.get(), nullptr);
    }
    EXPECT_EQ(picked, std::vector<std::string>{"huawei"});
}

}  // namespace
