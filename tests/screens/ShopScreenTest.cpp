// The coin shop and the pay grid: the rows a configuration gives, that every
// grant is the gold of the row clicked last, that a finished pack purchase
// also makes the user ad-free, and the pay grid's one row of two.
#include "ScreensTestSupport.h"
#include "engine/uilist/RecyclingTableView.h"
#include "engine/ui/Text.h"
#include "foundation/DataApp.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/shop/PayCell.h"
#include "screens/shop/PayCellItem.h"
#include "screens/shop/ShopViewController.h"
#include "screens/shop/UIPay.h"
#include "screens/shop/UIShop.h"
#include "uikit/view/UIVantor.h"

using namespace screenstest;

namespace {

// Checks the shop from its row rules up to the grants. UIShop::MakeRows is tested first as a plain
// function from a configuration to rows; the grant test then puts such rows into an open shop,
// clicks them by index and delivers the purchase or video result itself. Gold and the ad-free
// flags live in Common and carry over between cases, so gains are measured as differences and the
// flags are cleared for each case. The pay grid is tested apart, from its prefab.
class ShopScreenTest : public ScreensTest {
protected:
    // The answers come after the base SetUp, which installs a fresh desktop host that wouldn't
    // have them. Empty answers leave the outcome of a purchase to the message each case sends.
    void SetUp() override {
        ScreensTest::SetUp();
        MakeRoot();
        for (const char* m : {"SetSource", "SetObjectInfo", "StartBuy"})
            engine::DesktopJavaHost::Current()->SetAnswer("com.vantor.common.IAPCommon", m, "");
    }
    // A configuration with packs whose product keys answer `products`.
    static ShopRowConfig WithPacks(std::map<std::string, std::string> products = {}) {
        ShopRowConfig c;
        c.channel = "xiaomi";
        c.haveShare = true;
        c.haveIAP = true;
        // Captures the map by value, since the function lives on in the returned configuration
        // after the parameter is gone. An unknown key gives an empty string, which means no
        // product is set.
        c.product = [products](const std::string& key) {
            auto it = products.find(key);
            return it == products.end() ? std::string() : it->second;
        };
        return c;
    }
    static std::vector<std::string> Ids(const std::vector<ShopItemInfo>& rows) {
        std::vector<std::string> out;
        for (auto& r : rows) out.push_back(r.id);
        return out;
    }
};

TEST_F(ShopScreenTest, RowsFollowTheConfiguration) {
    // Leaves sharing and purchases at their defaults, which yield neither a share row nor packs.
    auto plain = [](bool android, const char* channel) {
        ShopRowConfig c;
        c.isAndroid = android;
        c.channel = channel;
        return c;
    };
    struct Case {
        const char* name;
        ShopRowConfig config;
        std::vector<std::string> ids;
    };
    // The rating row is missing just for huawei on Android. A product key replaces the default id
    // of its own pack: IAP_PRODUCT1 set to coins_nine takes the place of gold1, while the blank
    // IAP_PRODUCT2 counts as unset and stays gold2.
    const Case cases[] = {
        {"no share, no purchases", plain(true, "xiaomi"), {"id_gold_video", "id_gold_comment"}},
        {"android huawei: no rating row", plain(true, "huawei"), {"id_gold_video"}},
        {"huawei elsewhere rates", plain(false, "huawei"), {"id_gold_video", "id_gold_comment"}},
        {"unset products buy gold0..2", WithPacks(),
         {"id_gold_video", "id_gold_comment", "id_gold_share", "gold0", "gold1", "gold2"}},
        {"a set product key", WithPacks({{"IAP_PRODUCT1", "coins_nine"}, {"IAP_PRODUCT2", " "}}),
         {"id_gold_video", "id_gold_comment", "id_gold_share", "gold0", "coins_nine", "gold2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = UIShop::MakeRows(c.config);
        EXPECT_EQ(Ids(rows), c.ids);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Tags run from 0 without gaps even when a row is left out. Packs come after video,
            // rating and share, hence from index 3; the shorter lists never get that far.
            EXPECT_EQ(rows[i].tag, static_cast<int>(i));
            EXPECT_EQ(rows[i].isIAP, i >= 3);
        }
    }
    auto rows = UIShop::MakeRows(WithPacks());
    std::vector<int> golds;
    for (auto& r : rows) golds.push_back(r.gold);
    EXPECT_EQ(golds, (std::vector<int>{10, 5, 5, 3, 9, 30}));
    ShopRowConfig english = plain(true, "xiaomi");
    // With a text function the titles are filled in; the 10 in this one is the video row's gold.
    english.text = [](const std::string& key) { return Language::main().GetString(key); };
    EXPECT_EQ(UIShop::MakeRows(english)[0].title, "Watch a video: 10 coins");
}

// The rows of the shop are those of a configuration with packs; each click
// goes through the shop as a tap on the row would.
TEST_F(ShopScreenTest, EveryGrantIsTheGoldOfTheRowClickedLastAndAPackPurchaseRemovesAds) {
    enum Event { PackFinished, PackFailed, VideoFinished, None };
    // The grant goes by the last click and ad removal by the event. Clicks 5 then 0 choose the 30
    // pack and then the video: the finished purchase pays 10, the video's gold, and still removes
    // ads. Clicks 0 then 3 with a finished video pay 3, the pack's gold, and leave ads on.
    struct Case {
        const char* name;
        std::vector<int> clicks;  // row numbers
        Event event;
        int gained;
        bool adFree;
    };
    // Rows: 0 video (10), 1 rating (5), 2 share (5), 3..5 packs (3, 9, 30).
    const Case cases[] = {
        {"pack then video, the pack finishes", {5, 0}, PackFinished, 10, true},
        {"a pack finishes", {4}, PackFinished, 9, true},
        {"video then pack, the video finishes", {0, 3}, VideoFinished, 3, false},
        {"a failed purchase grants nothing", {5}, PackFailed, 0, false},
        {"rating stores the day and grants nothing", {1}, None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, the purchase in the first case would leave the user ad-free in the
        // later cases that expect ads.
        Common::SetNoad(false);
        Common::SetRemoveAd(false);
        engine::Preferences::DeleteKey(UIShop::KEY_HAS_COMMENT);
        auto& shop = ShopViewController::main();
        shop.Show();
        Frames(2);
        UIShop* ui = shop.ui.get();
        ASSERT_NE(ui, nullptr);
        // Both lists are replaced together, so that an index means the same row in each.
        ui->listShop = UIShop::MakeRows(WithPacks());
        ui->listItem.assign(ui->listShop.begin(), ui->listShop.end());
        // Read before the clicks, so gold granted by a click alone would also show up in the
        // difference.
        int gold = Common::gold();
        // A bare cell with just its index set is enough, as the click is resolved through that
        // index.
        auto* tapped = engine::GameObject::Create("Tapped")->AddComponent<UICellItemBase>();
        for (int row : c.clicks) {
            tapped->index = row;
            ui->OnCellItemDidClick(tapped);
        }
        if (c.event == PackFinished) ui->CallMessage("IAPCallBack", "BuyDidFinish");
        if (c.event == PackFailed) ui->CallMessage("IAPCallBack", "BuyDidFail");
        // If no video callback was registered, nothing fires and the gold check fails, since this
        // case expects 3.
        if (c.event == VideoFinished && AdKitCommon::main().callbackAdVideoFinish)
            AdKitCommon::main().callbackAdVideoFinish(AdKitCommon::VIDEO, AdKitCommon::SUCCESFULL, "advideo");
        Frames(2);
        EXPECT_EQ(Common::gold() - gold, c.gained);
        EXPECT_EQ(Common::noad(), c.adFree);
        EXPECT_EQ(Common::isRemoveAd(), c.adFree);
        // Just the last case clicks the rating row, so the host's log, kept for the whole test,
        // must hold exactly one market call.
        if (c.clicks == std::vector<int>{1}) {
            EXPECT_EQ(engine::Preferences::GetString(UIShop::KEY_HAS_COMMENT), UIShop::GetDateString());
            EXPECT_EQ(CallCount("com.vantor.host.MainActivity", "openMarketIntent"), 1);
        }
        // This object isn't a child of the shop, so closing the shop wouldn't remove it.
        engine::Destroy(tapped->gameObject());
        // Closes the shop just when its controller object still exists, as a case may have ended
        // with it already closed.
        if (shop.objController.get()) shop.Close();
        Frames(1);
    }
}

TEST_F(ShopScreenTest, TwoPayMethodsGiveOneRowWithTwoShownAndTwoHiddenItems) {
    auto tpl = PrefabCache::main().Load("Prefab/Pay/UIPay");
    ASSERT_TRUE(tpl);
    auto* ui = dynamic_cast<UIPay*>(UIVantor::Instantiate(*tpl, DataApp::main().mainCanvas()));
    ASSERT_NE(ui, nullptr);
    Frames(3);
    // Two pay methods fit into one row, because the cell below holds four items.
    EXPECT_EQ(ui->numRows, 1);
    auto* cell = dynamic_cast<PayCell*>(ui->tableView->CellForRow(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->dicItems.size(), 4u);
    EXPECT_EQ(cell->cellDisplayItemNum, 2);
    std::vector<bool> shown;
    // Reads the content object of each item: unused positions keep their item and just hide what
    // is in it.
    for (auto& [pos, item] : cell->dicItems) shown.push_back(item->objContent->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(cell->dicItems[1]->textItem->text, Language::main().GetString("STR_PAY_QQ"));
    // The reference turns null once the view is destroyed, which the raw pointer couldn't show.
    engine::Ref<UIPay> live(ui);
    ui->OnClickBtnBack();
    Frames(1);
    EXPECT_EQ(live.get(), nullptr);
}

}  // namespace
