#include "net/AppVersion.h"

#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/platform/DesktopJavaHost.h"
#include "net/AppVersionByte.h"
#include "net/AppVersionGP.h"
#include "net/AppVersionServer.h"
#include "net/HuaweiAppGalleryApi.h"
#include "net/IPInfo.h"

namespace {

const char* const kUtils = "com.vantor.common.CommonUtils";

class AppVersionTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server.OnGet("/AppVersion", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(storeVersion, "text/plain");
        });
        ASSERT_TRUE(server.Start());
        Setup("oppo", 0);
    }
    void TearDown() override {
        AppVersion::main().appVersionBase.reset();
        AppVersion::main().callbackFinished = nullptr;
        Platform2::isEditor = Platform2::isDesktopPlayer = Platform2::ish5_4399 = false;
        engine::Clock::UseSystem();
        NetTest::TearDown();
    }
    void Setup(const std::string& channel, int noAdDay, const std::string& host = "") {
        Resource("ConfigData/config/config_common.json",
                 "{\"VERSION_SERVER_HOST\":\"" + (host.empty() ? server.base() : host) +
                     "\",\"NO_AD_DAY\":\"" + std::to_string(noAdDay) + "\"}");
        Asset("GameData/common/channel.json", "{\"channel_android\":\"" + channel + "\"}");
        Config::ResetMain();
    }
    void Running(const std::string& v) { engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppVersion", v); }
    int Flag() { return engine::Preferences::GetInt("app_check_finished2", 0); }
    // Runs one check to its report.
    AppVersionBase* Check() {
        int reports = 0;
        AppVersion::main().callbackFinished = [&](AppVersion*) { ++reports; };
        AppVersion::main().StartParseVersion();
        EXPECT_TRUE(RunUntil([&] { return reports > 0; }));
        AppVersion::main().callbackFinished = nullptr;
        return AppVersion::main().appVersionBase.get();
    }
    int status = 200;
    std::string storeVersion;
};

TEST_F(AppVersionTest, StoreVersionAgainstTheRunningOne) {
    struct Case {
        const char* running;
        const char* store;
        int status;
        int flag;
        bool update;
        const char* seen;
    } cases[] = {
        {"1.2.0", "1.1.9", 200, 0, false, "1.1.9"},
        {"1.2.0", "1.2.0", 200, 1, false, "1.2.0"},
        {"1.2.0", "1.3.0", 200, 1, true, "1.3.0"},
        {"1.0.10", "1.0.9", 200, 1, true, "1.0.9"},  // plain text order
        {"1.2.0", "", 200, 0, false, "0.0.0"},       // an empty body
        {"1.2.0", "1.2.0", 500, 0, false, "0.0.0"},  // a failing server
    };
    for (auto& c : cases) {
        engine::Preferences::DeleteKey("app_check_finished2");
        Running(c.running);
        storeVersion = c.store;
        status = c.status;
        AppVersionBase* v = Check();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(Flag(), c.flag) << c.running << " vs " << c.store;
        EXPECT_EQ(AppVersion::main().appNeedUpdate(), c.update) << c.running << " vs " << c.store;
        EXPECT_EQ(v->strVersionStore, c.seen);
        EXPECT_EQ(AppVersion::appCheckHasFinished(), c.flag == 1);
    }
}

TEST_F(AppVersionTest, ADeadVersionServerKeepsReview) {
    Setup("oppo", 0, "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()));
    Running("1.2.0");
    AppVersionBase* v = Check();
    EXPECT_EQ(v->strVersionStore, "0.0.0");
    EXPECT_EQ(Flag(), 0);
    EXPECT_FALSE(v->isNetWorkOk);
}

TEST_F(AppVersionTest, TheFlagNeverGoesBackToZero) {
    engine::Preferences::SetInt("app_check_finished2", 1);
    Running("1.2.0");
    storeVersion = "1.0.0";
    Check();
    EXPECT_EQ(Flag(), 1);
}

TEST_F(AppVersionTest, XiaomiEndsReviewOnceTheDayOfUsePassesNoAdDay) {
    Setup("xiaomi", 0);  // day of use 1 > 0
    Running("1.2.0");
    storeVersion = "1.1.0";
    Check();
    EXPECT_EQ(Flag(), 1);
}

TEST_F(AppVersionTest, ReviewTestRules) {
    struct Case {
        const char* channel;
        bool editor, desktop;
        int stored;
        bool finished;
    } cases[] = {
        {"oppo", true, false, 0, true},     {"oppo", false, true, 1, false},   {"taptap", false, false, 0, true},
        {"game4399", false, false, 0, true}, {"oppo", false, false, 1, true},   {"oppo", false, false, 0, false},
    };
    for (auto& c : cases) {
        Setup(c.channel, 0);
        Platform2::isEditor = c.editor;
        Platform2::isDesktopPlayer = c.desktop;
        engine::Preferences::SetInt("app_check_finished2", c.stored);
        EXPECT_EQ(AppVersion::appCheckHasFinished(), c.finished) << c.channel << c.editor << c.desktop;
        EXPECT_EQ(Flag(), c.stored);  // reading stores nothing
    }
}

TEST_F(AppVersionTest, DatedChannelsFinishAtTheBoundarySecond) {
    Setup("vivo", 0);
    engine::Clock::SetVirtualIso("2022-12-06T10:30:53", 0);
    EXPECT_FALSE(AppVersion::appCheckHasFinished());
    engine::Clock::SetVirtualIso("2022-12-06T10:30:54", 0);
    EXPECT_TRUE(AppVersion::appCheckHasFinished());
    engine::Clock::SetVirtualIso("2022-12-06T02:30:54", 480);  // the same local time, eight hours east
    EXPECT_TRUE(AppVersion::isAutoCheckFinish());
    EXPECT_EQ(Flag(), 0);
    Setup("oppo", 0);
    EXPECT_FALSE(AppVersion::isAutoCheckFinish());
}

TEST_F(AppVersionTest, TapTapBlankVersionEndsReviewForALaterVersion) {
    Setup("taptap", 0);
    Running("1.2.0");
    storeVersion = "";
    AppVersionBase* v = Check();
    EXPECT_EQ(v->strVersionStore, "");  // no "0.0.0" for TapTap
    EXPECT_EQ(Flag(), 1);
}

TEST_F(AppVersionTest, WindowsStoreEndsReviewAndByteKeepsItWithoutRequests) {
    Running("1.2.0");
    Platform2::isAndroid = false;
    Platform2::isWinUWP = true;
    Check();
    Platform2::isWinUWP = false;
    Platform2::isAndroid = true;
    EXPECT_EQ(Flag(), 1);
    engine::Preferences::DeleteKey("app_check_finished2");
    AppVersionByte byte;
    byte.StartParseVersion();
    EXPECT_EQ(byte.strVersionStore, "0.0.0");
    EXPECT_EQ(Flag(), 0);
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(AppVersionTest, PlayPageScraper) {
    struct Case {
        const char* page;
        const char* version;
    } cases[] = {
        {"x AF_initDataCallback({key: 'ds:7', hash: '1', data:function(){return [[[\"1.4.2\"]]]", ""},
        {"AF_initDataCallback({key: 'ds:7' data:function() [1,\"2.0.1\",3]", "2.0.1"},
        {"no markers here", ""},
        {"AF_initDataCallback({key: 'ds:7' data:function() [1,\"unclosed", ""},
    };
    for (auto& c : cases) EXPECT_EQ(AppVersionGP::ScrapeVersion(c.page), c.version) << c.page;
}

TEST_F(AppVersionTest, StorePagesAndTheMarketIntent) {
    Setup("xiaomi", 0);
    EXPECT_EQ(AppVersion::GetUrlOfComment("xiaomi"), "https://app.mi.com/details?id=com.vantor.tilematch");
    EXPECT_EQ(AppVersion::GetUrlOfComment("other"), "");
    AppVersion::main().GotoComment();
    auto calls = engine::DesktopJavaHost::Current()->CallsOf("MainActivity", "openMarketIntent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{"market://details?id=com.vantor.tilematch", "com.xiaomi.market"}));
}

TEST_F(AppVersionTest, UpdateNoteFallsBackToTheLanguageText) {
    AppVersion::main().appVersionBase.reset();
    EXPECT_EQ(AppVersion::main().strUpdateNote(), Language::main().GetString("AppVersion_MSG_UpdateNote"));
    EXPECT_FALSE(AppVersion::main().appNeedUpdate());
    EXPECT_EQ(AppVersion::main().strUrlComment(), "");
}

TEST_F(AppVersionTest, RegionFlagAndReplyReaders) {
    engine::Application::SetSystemLanguage(6);
    EXPECT_TRUE(IPInfo::isInChina());
    engine::Application::SetSystemLanguage(40);
    EXPECT_FALSE(IPInfo::isInChina());
    engine::Application::SetSystemLanguage(10);
    EXPECT_FALSE(IPInfo::isInChina());

    IPInfo::ResetMain();
    EXPECT_FALSE(IPInfo::main().IsHuaweiAppStoreCheck());
    IPInfo::main().ParseDataIpApiCom(HttpBytes("{\"country\":\"China\",\"city\":\"ShenZhen\",\"region\":\"GD\"}"));
    EXPECT_TRUE(IPInfo::main().IsHuaweiAppStoreCheck());
    EXPECT_EQ(engine::Preferences::GetInt("key_ip_in_china", 0), 1);
    EXPECT_EQ(engine::DesktopJavaHost::Current()->CallsOf("CommonUtils", "SetIpInChina").size(), 1u);
    IPInfo::main().ParseDataSina(HttpBytes("{\"country\":\"美国\",\"city\":\"x\",\"province\":\"y\"}"));
    EXPECT_EQ(engine::Preferences::GetInt("key_ip_in_china", 1), 0);
    IPInfo::main().ParseDataIpApiCom(std::nullopt);
    IPInfo::main().ParseDataIpApiCom(HttpBytes("not json"));  // logged, nothing changes
    EXPECT_TRUE(IPInfo::main().IsHuaweiAppStoreCheck());
    EXPECT_EQ(IPInfo::main().GetIpInfoAsync().get(), "");
    EXPECT_TRUE(IPInfo::main().isHttpFinish);
    IPInfo::ResetMain();
}

}  // namespace

namespace {

class AppGalleryTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server.OnPost("/api/oauth2/v1/token", [](const httplib::Request& req, httplib::Response& res) {
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            bool ok = body.is_object() && body.value("client_secret", "") == "S3cr3t-Value";
            res.status = ok ? 200 : 401;
            res.set_content(ok ? "{\"access_token\":\"T0ken-Value\"}" : "{}", "application/json");
        });
        server.OnGet("/api/publish/v2/app-info", [this](const httplib::Request& req, httplib::Response& res) {
            bool ok = req.get_header_value("Authorization") == "Bearer T0ken-Value";
            res.status = ok ? 200 : 403;
            res.set_content(appInfo, "application/json");
        });
        ASSERT_TRUE(server.Start());
        Resource("ConfigData/config/config_common.json",
                 "{\"HOST_APPGALLERY_API\":\"" + server.base() + "\",\"DEFAULT_STORE_ACCOUNT\":\"acc\"}");
        Asset("GameData/common/channel.json", "{\"channel_android\":\"huawei\"}");
        Config::ResetMain();
        engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppVersion", "1.4.0");
    }
    std::string Ask(const std::string& account) {
        Resource(AppStoreAcount::kFile, account);
        AppStoreAcount::ResetMain();
        auto* api = host->AddComponent<HuaweiAppGalleryApi>();
        std::string got;
        api->StartParseVersion([&](const std::string& v) { got = v; });
        EXPECT_TRUE(RunUntil([&] { return !got.empty(); }));
        engine::Destroy(api);
        return got;
    }
    std::string appInfo;
};

TEST_F(AppGalleryTest, ReleaseStateDecidesAndNoSecretIsLogged) {
    const std::string account =
        "{\"huawei\":[{\"name\":\"other\"},{\"name\":\"acc\",\"ClientId\":\"id1\",\"ClientSecret\":\"S3cr3t-Value\"}]}";
    struct Case {
        const char* info;
        const char* version;
    } cases[] = {{"{\"appInfo\":{\"releaseState\":2,\"versionNumber\":\"1.4.0\"}}", "0.0.0"},
                 {"{\"appInfo\":{\"releaseState\":0,\"versionNumber\":\"1.4.0\"}}", "1.4.0"},
                 {"{\"appInfo\":{\"releaseState\":2,\"versionNumber\":\"1.5.0\"}}", "1.5.0"},
                 {"{\"appInfo\":{\"releaseState\":2}}", "1.0.0"},
                 {"not json", "0.0.0"}};
    for (auto& c : cases) {
        appInfo = c.info;
        EXPECT_EQ(Ask(account), c.version) << c.info;
    }
    EXPECT_EQ(Ask("{}"), "0.0.0");  // no account: the store refuses the token
    for (auto& line : debug) {
        EXPECT_EQ(line.find("S3cr3t-Value"), std::string::npos) << line;
        EXPECT_EQ(line.find("T0ken-Value"), std::string::npos) << line;
    }
}

}  // namespace
