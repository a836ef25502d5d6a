// Promotion lists: which entries are kept, the packaged fallback, who sees
// promotion and what a click opens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/DesktopJavaHost.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "NetTestSupport.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "net/AppCenterCommon.h"
#include "net/MoreAppParser.h"
#include "net/UIGameAppCenter.h"
#include "net/UIHomeAppCenter.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"

namespace {

using nlohmann::json;

const char* const kUtils = "com.vantor.common.CommonUtils";

// The iOS package ends in ".ios" and the iOS address in "/ios", so a result shows which platform's
// fields were read. The default icon address is for tests that only parse and never load it.
json Entry(const std::string& title, const std::string& pkg, json appid, const std::string& url,
           const std::string& pic = "http://127.0.0.1:1/icon.png") {
    return {{"title", title},
            {"detail", title + " detail"},
            {"pic", pic},
            {"PACKAGE", {{"android", pkg}, {"ios", pkg + ".ios"}}},
            {"APPID", appid},
            {"URL", {{"android", url}, {"ios", url + "/ios"}}}};
}

// Each store has its own number, so an appid tells which key was looked up: 11 means xiaomi and 15
// means appstore.
json Ids() { return {{"xiaomi", "11"}, {"huawei", "12"}, {"taptap", "13"}, {"vivo", "14"}, {"appstore", "15"}}; }

std::string List(std::initializer_list<json> entries) {
    json apps = json::array();
    for (const auto& e : entries) apps.push_back(e);
    // A braced list of pairs that start with a string becomes a JSON object, so this gives
    // {"app":[...]} and not a nested array.
    return json{{"app", apps}}.dump();
}

// Serves a remote list and an icon from a local server and keeps a packaged list with another
// title beside them, so a test can tell by the title which one was used.
class AppCenterTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // status and remoteList are read when a request arrives, not when the handler is
        // registered, so a test can change the answer between requests.
        server.OnGet("/vantor/app_center/app_game_page.json", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(remoteList, "application/json");
        });
        server.OnGet("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
        });
        ASSERT_TRUE(server.Start());
        // A real 4 x 4 PNG, so the icon can be decoded. The button stays hidden until its icon has
        // loaded.
        auto bytes = engine::Texture(4, 4, {200, 40, 40, 255}).EncodePNG();
        png.assign(bytes.begin(), bytes.end());
        // Must follow Start, because Icon() contains the server's address and port.
        remoteList = List({Entry("Remote", "com.vantor.remote", Ids(), "https://a.example/r", Icon())});
        // The packaged icon address holds a mark in place of the host. It is replaced by the
        // configured host, which is how the packaged entry's icon request reaches this server.
        Resource("ConfigDataCommon/app_center/app_game_page.json",
                 List({Entry("Packaged", "com.vantor.packaged", Ids(), "https://a.example/p",
                             std::string(AppCenterCommon::kHostMark) + "/icon.png")}));
        Setup("xiaomi", server.base());
        engine::Preferences::SetInt("app_check_finished2", 1);
    }
    void Setup(const std::string& channel, const std::string& host, bool kids = false) {
        Resource("ConfigData/config/config_common.json",
                 json{{"APP_CENTER_HOST", host}, {"APP_FOR_KIDS", kids}}.dump());
        Asset("GameData/common/channel.json", json{{"channel_android", channel}}.dump());
        // Drops the configuration already read. Without this the new host and channel files would
        // not take effect.
        Config::ResetMain();
    }
    std::string Icon() const { return server.base() + "/icon.png"; }
    // A promoted-app button as the game template makes it: woken once built.
    UIGameAppCenter* MakeGameButton() {
        auto* root = engine::GameObject::Create("AppCenter");
        // Components on an inactive object are not woken, so imageBg and btnApp can be set first.
        // SetActive(true) at the end wakes them with everything in place.
        root->SetActive(false);
        auto* btn = engine::GameObject::Create("BtnApp", root);
        btn->AddComponent<engine::Image>();
        auto* bg = btn->AddComponent<UIImage>();
        auto* button = btn->AddComponent<Vantor::Game::UIButton>();
        button->imageBg = bg;
        auto* app = root->AddComponent<UIGameAppCenter>();
        app->btnApp = button;
        root->SetActive(true);
        return app;
    }
    bool ButtonShown(UIGameAppCenter* app) { return app->btnApp->gameObject()->activeSelf(); }
    std::vector<engine::DesktopJavaHost::Call> Intents() {
        return engine::DesktopJavaHost::Current()->CallsOf("MainActivity", "openMarketIntent");
    }

    int status = 200;
    std::string remoteList, png;
};

TEST_F(AppCenterTest, ParserKeepsOnlyEntriesWorthPromoting) {
    // The name contains "Tile Match", which is what makes the entry with that title count as the
    // app itself, although its package differs.
    engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppName", "Tile Match Deluxe");
    struct Case {
        const char* what;
        json entry;
        bool kept;
    } cases[] = {
        {"a good entry", Entry("Garden", "com.vantor.garden", Ids(), "https://a.example/g"), true},
        {"no id for the channel", Entry("Garden", "com.vantor.garden", {{"huawei", "1"}}, "https://a.example/g"),
         false},
        {"blank id for the channel", Entry("Garden", "com.vantor.garden", {{"xiaomi", " "}}, "https://a.example/g"),
         false},
        {"the app itself", Entry("Other", "com.vantor.tilematch", Ids(), "https://a.example/t"), false},
        {"its tablet edition", Entry("Other", "com.vantor.tilematch.pad", Ids(), "https://a.example/t"), false},
        {"a title inside the app's name", Entry("Tile Match", "com.vantor.other", Ids(), "https://a.example/t"),
         false},
        {"a blank address", Entry("Garden", "com.vantor.garden", Ids(), ""), false},
        {"a file address", Entry("Garden", "com.vantor.garden", Ids(), "file:///etc/passwd"), false},
        {"a script address", Entry("Garden", "com.vantor.garden", Ids(), "javascript:alert(1)"), false},
        {"no icon key", [] {
             // The entry is built complete and then loses one key, so the missing icon is the only
             // reason left to reject it.
             json e = Entry("Garden", "com.vantor.garden", Ids(), "https://a.example/g");
             e.erase("pic");
             return e;
         }(),
         false},
        {"a package that is not an object", [] {
             json e = Entry("Garden", "com.vantor.garden", Ids(), "https://a.example/g");
             e["PACKAGE"] = "com.vantor.garden";
             return e;
         }(),
         false},
    };
    // Each entry is parsed alone into a fresh list, so a kept or dropped entry cannot be hidden by
    // another.
    for (const auto& c : cases) {
        std::vector<ItemInfo> list;
        MoreAppParser::parserJson(List({c.entry}), list);
        EXPECT_EQ(list.size(), c.kept ? 1u : 0u) << c.what;
    }

    std::vector<ItemInfo> list;
    MoreAppParser::parserJson(List({Entry("Garden", "com.vantor.garden", Ids(), "https://a.example/g")}), list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, "com.vantor.garden");
    // The channel is xiaomi, so 11 is taken from Ids().
    EXPECT_EQ(list[0].appid, "11");
    EXPECT_EQ(list[0].url, "https://a.example/g");
    EXPECT_EQ(list[0].artist, "Garden");
    EXPECT_EQ(list[0].description, "Garden detail");

    // From top to bottom: no text, text that is not JSON, an array where an object belongs, and
    // "app" as an object where a list belongs. Each must leave the list empty and also report an
    // error.
    for (const char* bad : {"", "not json", "[1,2]", "{\"app\":{}}"}) {
        // Cleared for each input, so an error from an earlier one cannot satisfy the check.
        errors.clear();
        list.clear();
        MoreAppParser::parserJson(bad, list);
        EXPECT_TRUE(list.empty()) << bad;
        EXPECT_FALSE(errors.empty()) << bad;
    }
}

TEST_F(AppCenterTest, IOSReadsTheAppStoreIdAndItsOwnPackage) {
    Platform2::isAndroid = false;
    Platform2::isiOS = true;
    std::vector<ItemInfo> list;
    // Garden has only a xiaomi id and is dropped on iOS, where the appstore id is needed. Harbor
    // has one and stays, with its iOS package and address.
    MoreAppParser::parserJson(List({Entry("Garden", "com.vantor.garden", {{"xiaomi", "11"}}, "https://a.example/g"),
                                    Entry("Harbor", "com.vantor.harbor", Ids(), "https://a.example/h")}),
                              list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, "com.vantor.harbor.ios");
    EXPECT_EQ(list[0].appid, "15");
    EXPECT_EQ(list[0].url, "https://a.example/h/ios");
}

TEST_F(AppCenterTest, GameButtonFallsBackToThePackagedListWhenTheServerFails) {
    struct Case {
        const char* what;
        int status;
        bool deadHost;
        const char* shown;
    } cases[] = {
        {"server answers", 200, false, "Remote"},
        {"server error", 500, false, "Packaged"},
        {"no server", 200, true, "Packaged"},
    };
    for (const auto& c : cases) {
        // Set before the button is made, because waking it starts the request.
        status = c.status;
        Setup("xiaomi", c.deadHost ? "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort())
                                   : server.base());
        std::filesystem::remove_all(root / "cache");  // answers of earlier cases come from the cache
        // The server counts hits over all cases, so each case compares with its own starting
        // value.
        int icons = server.hits("/icon.png");
        UIGameAppCenter* app = MakeGameButton();
        // Checked before a frame has run: the button must not be visible without an icon.
        EXPECT_FALSE(ButtonShown(app)) << c.what;
        ASSERT_TRUE(RunUntil([&] { return !app->listApp.empty(); })) << c.what;
        ASSERT_EQ(app->listApp.size(), 1u) << c.what;
        EXPECT_EQ(app->listApp[0].title, c.shown) << c.what;
        // The packaged list's icon comes from the configured host too.
        if (!c.deadHost) {
            EXPECT_TRUE(RunUntil([&] { return ButtonShown(app); })) << c.what;
            EXPECT_EQ(server.hits("/icon.png"), icons + 1) << c.what;
        }
        // Removes the button so that it does not load or draw during the next case.
        engine::Destroy(app->gameObject());
    }
}

TEST_F(AppCenterTest, PromotionHiddenForAdFreeUsersAndDuringReviewOnAndroid) {
    struct Case {
        const char* what;
        bool ios, noad, reviewOver, promotes;
    } cases[] = {
        {"android after review", false, false, true, true},
        {"android during review", false, false, false, false},
        {"android ad-free", false, true, true, false},
        {"ios during review", true, false, false, true},
        {"ios ad-free", true, true, false, false},
    };
    for (const auto& c : cases) {
        Platform2::isAndroid = !c.ios;
        Platform2::isiOS = c.ios;
        engine::Preferences::SetInt("app_check_finished2", c.reviewOver ? 1 : 0);
        engine::Preferences::SetInt(Common::KEY_APP_NO_AD, c.noad ? 1 : 0);
        EXPECT_EQ(AppCenterCommon::CanPromote(), c.promotes) << c.what;
        int hits = server.totalHits();
        UIGameAppCenter* app = MakeGameButton();
        if (c.promotes) {
            EXPECT_TRUE(RunUntil([&] { return ButtonShown(app); })) << c.what;
        } else {
            // Absence can only be shown by waiting, so twenty frames give a stray request time to
            // arrive. The button must stay hidden and the server untouched.
            Frames(20);
            EXPECT_EQ(server.totalHits(), hits) << c.what;
            EXPECT_FALSE(ButtonShown(app)) << c.what;
        }
        engine::Destroy(app->gameObject());
        // The home strip hides itself on waking and shows only when asked.
        auto* home = engine::GameObject::Create("Strip")->AddComponent<UIHomeAppCenter>();
        EXPECT_FALSE(home->gameObject()->activeSelf()) << c.what;
        // The strip is shown or kept hidden within this call, so the next check needs no frame in
        // between.
        home->StartParserAppList();
        EXPECT_EQ(home->gameObject()->activeSelf(), c.promotes) << c.what;
        engine::Destroy(home->gameObject());
    }
    Platform2::isiOS = false;
    Platform2::isWinUWP = true;
    // The last case left the ad-free flag set. Clearing it makes sure that the platform, and not
    // the flag, gives the answer.
    engine::Preferences::SetInt(Common::KEY_APP_NO_AD, 0);
    EXPECT_FALSE(AppCenterCommon::CanPromote()) << "the Windows store platform";
}

// Clicks through a table of channels and packages. An empty market name still expects an intent,
// just without a store package, as for vivo. Null expects none: a package with ";" or "&" must not
// get into the market address, and an empty one names no app.
TEST_F(AppCenterTest, AClickOpensTheStoreOfTheChannel) {
    struct Case {
        const char* channel;
        const char* package;
        const char* market;  // null: no market intent
    } cases[] = {
        {"xiaomi", "com.vantor.garden", "com.xiaomi.market"},
        {"huawei", "com.vantor.garden", "com.huawei.appmarket"},
        {"vivo", "com.vantor.garden_2", ""},
        {"xiaomi", "com.vantor.garden;reboot", nullptr},
        {"xiaomi", "com.vantor.garden&id=x", nullptr},
        {"xiaomi", "", nullptr},
    };
    for (const auto& c : cases) {
        Setup(c.channel, server.base());
        engine::DesktopJavaHost::Current()->ClearCalls();
        // Made without a game object, since a click needs nothing but the list.
        UIGameAppCenter app;
        app.OnClickBtnApp();  // no list yet: nothing
        EXPECT_TRUE(Intents().empty()) << c.channel;
        ItemInfo info;
        info.id = c.package;
        info.url = "https://a.example/g";
        app.listApp = {info};
        app.OnClickBtnApp();
        auto calls = Intents();
        if (!c.market) {
            EXPECT_TRUE(calls.empty()) << c.package;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.channel;
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{std::string("market://details?id=") + c.package, c.market}))
            << c.channel;
    }
}

TEST_F(AppCenterTest, TheMoreAppsParserSendsNoRequest) {
    MoreAppParser parser;
    int reports = 0;
    parser.callback = [&](MoreAppParser*, const std::vector<ItemInfo>&) { ++reports; };
    // Two filler entries, so that an empty list afterwards proves that the call cleared it.
    parser.listApp.resize(2);
    parser.startParserAppList(server.base() + "/vantor/app_center/app_game_page.json");
    // Gives a request or a callback time to show up before both are checked to be absent.
    Frames(20);
    EXPECT_TRUE(parser.listApp.empty());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(server.totalHits(), 0);
}

}  // namespace
