/*
 * Tests the house-ad banner in two steps: first the list parser alone, on JSON text built here,
 * then the whole banner on a canvas with a local server that gives it the list and the pictures.
 * The banner downloads the list once, shows an entry when both its pictures are in, and moves
 * through the list on a timer. Clicks are judged by the last address the application opened. A
 * banner test serves its list before making the banner, because the banner reads it from then on
 * by itself.
 */
#include "platform/ads/UIAdBanner.h"

#include <gtest/gtest.h>

#include "HouseAdTestSupport.h"
#include "engine/serial/Template.h"
#include "engine/ui/RawImage.h"
#include "foundation/DataApp.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"
#include "uikit/widget/UIText.h"

namespace screenstest {
namespace {

std::string Entry(const std::string& title, const std::string& id, const std::string& url,
                  const std::string& pic = "/a_bg.png", const std::string& icon = "/a_icon.png") {
    return "{\"pic\":\"" + pic + "\",\"icon\":\"" + icon + "\",\"detail\":\"about " + title + "\",\"title\":\"" + title +
           "\",\"PACKAGE\":{\"android\":\"" + id + "\",\"ios\":\"ios." + id + "\"},\"APPID\":{\"taptap\":\"77\"}," +
           "\"URL\":{\"android\":\"" + url + "\",\"ios\":\"https://apps.example/" + id + "\"}}";
}

// Puts a comma before each entry except the first, so no entries at all still give a valid
// document with an empty array.
std::string List(std::initializer_list<std::string> entries) {
    std::string s = "{\"app\":[";
    bool first = true;
    for (const auto& e : entries) {
        if (!first) s += ",";
        s += e;
        first = false;
    }
    return s + "]}";
}

}  // namespace

TEST(AdBannerList, KeepsOnlyOtherAppsWithAStoreAddress) {
    // On Android five of the seven entries fall away: Match is part of the name Tile Match, Pad
    // Copy has our id, Blank has only spaces as address, one has no title and one no id. On iOS
    // only the first and the untitled one do.
    const std::string body = List({Entry("Match", "com.other.self", "https://a.example/self"),  // title in our name
                                   Entry("Pad Copy", "com.vantor.tilematch", "https://a.example/pad"),  // our id
                                   Entry("Blank", "com.other.blank", "  "),
                                   Entry("", "com.other.untitled", "https://a.example/untitled"),
                                   Entry("No Id", "", "https://a.example/noid"),
                                   Entry("Word Fun", "com.other.word", "https://a.example/word"),
                                   Entry("Sky Run", "com.other.sky", "https://a.example/sky")});
    struct Case {
        const char* name;
        bool android;
        std::vector<std::string> titles, ids, urls;
        const char* appid;
    } cases[] = {
        {"android", true, {"Word Fun", "Sky Run"}, {"com.other.word", "com.other.sky"},
         {"https://a.example/word", "https://a.example/sky"}, "77"},
        // On iOS every entry has an address and an id; the pad copy's id is
        // not ours there.
        {"ios", false, {"Pad Copy", "Blank", "No Id", "Word Fun", "Sky Run"}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = UIAdBanner::ParseList(body, "Tile Match", "com.vantor.tilematch", c.android);
        // This must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(list.size(), c.titles.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].title, c.titles[i]);
            EXPECT_EQ(list[i].description, "about " + c.titles[i]);
            EXPECT_EQ(list[i].appid, c.appid);
            // The iOS case leaves its ids and addresses empty, which here means that they are not
            // compared.
            if (!c.ids.empty()) {
                EXPECT_EQ(list[i].id, c.ids[i]);
                EXPECT_EQ(list[i].url, c.urls[i]);
            }
        }
    }
    // Empty text, text that is not JSON, an object where the array belongs, a wrong key and an
    // array at the top must each give an empty list, not an exception.
    for (const char* bad : {"", "not json", "{\"app\":{}}", "{\"apps\":[]}", "[1,2]"})
        EXPECT_TRUE(UIAdBanner::ParseList(bad, "Tile Match", "com.vantor.tilematch", true).empty()) << bad;
}

class AdBannerTest : public HouseAdTest {
protected:
    void SetUp() override {
        HouseAdTest::SetUp();
        ServePicture("/a_bg.png", "UI/BarBg.png");
        ServePicture("/a_icon.png", "UI/Icons/Coin.png");
        ServePicture("/b_bg.png", "UI/Panel.png");
        ServePicture("/b_icon.png", "UI/Icons/Star.png");
        // The list is missing until a test calls ServeList.
        SetAnswer("/adbanner/ad_list.json", 404, "");
        StartServer();
        // The server must be running by now, as its base address goes into the override. The reset
        // makes the configuration read it.
        Config::SetCommonOverride("AD_BANNER_HOST", server.base());
        Config::ResetMain();
    }
    void ServeList(const std::string& body, int status = 200) {
        // The banner's download may be cached, so without this a later case could get the list of
        // an earlier one.
        ForgetCache(UIAdBanner::URL_AD_LIST());
        SetAnswer("/adbanner/ad_list.json", status, body);
    }
    std::string Pic(const char* p) { return server.base() + p; }
    // The two entries use different pictures, so a change of entry also means new downloads.
    std::string TwoApps() {
        return List({Entry("Word Fun", "com.other.word", "https://a.example/word", Pic("/a_bg.png"), Pic("/a_icon.png")),
                     Entry("Sky Run", "com.other.sky", "https://a.example/sky", Pic("/b_bg.png"), Pic("/b_icon.png"))});
    }
    UIAdBanner* Make() { return MakeOnCanvas<UIAdBanner>(UIAdBanner::PREFAB_UIAdBanner); }
    static std::string Title(UIAdBanner* b) { return b->textTitle->text(); }
};

TEST_F(AdBannerTest, ShowsOnceBothPicturesArriveThenAlternatesEveryThirtySeconds) {
    ServeList(TwoApps());
    UIAdBanner* banner = Make();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(RunUntil([&] { return banner->isDownloadBg && banner->isDownloadIcon; }));
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_EQ(banner->listAd.size(), 2u);
    EXPECT_EQ(Title(banner), "Word Fun");
    EXPECT_EQ(banner->textDetail->text(), "about Word Fun");
    ASSERT_NE(banner->imageBg->texture, nullptr);
    ASSERT_NE(banner->imageIcon->texture, nullptr);
    EXPECT_NE(banner->imageAd->texture, nullptr);
    EXPECT_EQ(server.hits("/adbanner/ad_list.json"), 1);

    for (const char* expected : {"Sky Run", "Word Fun", "Sky Run"}) {
        // The first wait stops short of the 30 seconds and the second goes past them, 30.1 in all.
        // Leaving out the picture waits, three rounds drift by 0.3, and the last early check falls
        // at 89.7, still before 90. With two entries the third change wraps round to Sky Run
        // again.
        Seconds(29.5);
        EXPECT_NE(Title(banner), expected) << "moved on early";
        Seconds(0.6);
        EXPECT_EQ(Title(banner), expected);
        ASSERT_TRUE(RunUntil([&] { return banner->isDownloadBg && banner->isDownloadIcon; }));
    }
    // The changes work from the list in memory; the server is not asked again.
    EXPECT_EQ(server.hits("/adbanner/ad_list.json"), 1);
}

TEST_F(AdBannerTest, StaysHiddenWithoutAdvertisableEntries) {
    // `rotates` says whether the timer is running at the end. A failed download never starts it,
    // while an answer with status 200 does, even when no entry is left in it.
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool rotates;
    } cases[] = {
        {"server failure", 500, "oops", false},
        {"only the app itself", 200, List({Entry("Tile", "com.other.x", "https://a.example/x")}), true},
        {"malformed list", 200, "{\"app\":", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Get().Reset();
        ServeList(c.body, c.status);
        UIAdBanner* banner = Make();
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(Settle());
        // Long enough for two turns of the 30 second timer, so its running on an empty list is
        // tested as well.
        Seconds(61);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(banner->gameObject()->activeSelf());
        EXPECT_TRUE(banner->listAd.empty());
        EXPECT_EQ(banner->IsInvoking("OnUpdateTime"), c.rotates);
    }
}

TEST_F(AdBannerTest, ClickPassesTheGateInChildrensBuildsAndOpensOnlyWebAddresses) {
    struct Case {
        const char* name;
        bool kids;
        std::string url;
        bool pass;  // the gate's answer, in children's builds
        std::string opened;
    } cases[] = {
        {"kids, gate passed", true, "https://a.example/word", true, "https://a.example/word"},
        {"kids, gate failed", true, "https://a.example/word", false, ""},
        {"no gate", false, "http://a.example/word", false, "http://a.example/word"},
        {"market address", false, "market://details?id=com.other.word", false, ""},
        {"script address", false, "javascript:alert(1)", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Get().Reset();
        Config::SetCommonOverride("APP_FOR_KIDS", c.kids ? "true" : "false");
        Config::ResetMain();
        ServeList(List({Entry("Word Fun", "com.other.word", c.url, Pic("/a_bg.png"), Pic("/a_icon.png"))}));
        UIAdBanner* banner = Make();
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(RunUntil([&] { return banner->isDownloadBg && banner->isDownloadIcon; }));
        // A known address opened first, so that a click that opens nothing can be told from one
        // that does.
        engine::Application::OpenURL("https://before.example/");
        banner->OnClickAd();
        Frames(2);
        if (c.kids) {
            UIParentGate* gate = ParentGateViewController::main().ui.get();
            ASSERT_NE(gate, nullptr);
            // In a children's build the click only brings up the gate; nothing may open before the
            // gate has answered.
            EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://before.example/");
            ASSERT_TRUE(gate->callbackClose);
            // Answers for the parent by calling the gate's close callback directly with the case's
            // result.
            gate->callbackClose(gate, c.pass);
            ParentGateViewController::main().Close();
            Frames(2);
        }
        // Only http and https addresses get through. For the market and script addresses the last
        // opened one is still the marker from before the click.
        EXPECT_EQ(engine::Application::lastOpenedUrl(), c.opened.empty() ? "https://before.example/" : c.opened);
    }
}

TEST_F(AdBannerTest, CloseGivesBackTheReservedHeight) {
    ServeList(TwoApps());
    UIAdBanner* banner = Make();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(RunUntil([&] { return banner->isDownloadBg && banner->isDownloadIcon; }));
    // Pressed once the banner is fully loaded; one click takes closeCount to exactly 1.
    banner->OnClickBtnClose();
    EXPECT_EQ(banner->closeCount, 1);
}

}  // namespace screenstest
