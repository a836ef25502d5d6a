/*
 * Runs the app's store version checks against a local HTTP server whose address is written into
 * the config in place of the store hosts. A test sets the running version, the canned replies and
 * the channel, starts a check and pumps frames until it reports. It then reads the outcome from
 * the checker's strVersionStore, from appNeedUpdate and from the stored number
 * app_check_finished2, where 1 means that review is over. AppVersion, Config and the platform
 * switches are shared by the whole process, so the fixtures rebuild or clear them around a test. A
 * second fixture replaces the lenient AppGallery replies with ones that check the credentials.
 */
#include "net/AppVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "NetTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/resources/Resources.h"
#include "net/AppVersionAppstore.h"
#include "net/AppVersionByte.h"
#include "net/AppVersionOppo.h"
#include "net/AppVersionTaptap.h"
#include "net/AppVersionVivo.h"
#include "screens/pickers/CommentViewController.h"
#include "net/AppVersionGP.h"
#include "net/AppVersionServer.h"
#include "net/HuaweiAppGalleryApi.h"
#include "net/IPInfo.h"

namespace {

const char* const kUtils = "com.vantor.common.CommonUtils";

// Checks start in two ways: Check goes through AppVersion::main(), which picks the checker from
// platform and channel, while RunChecker drives a checker the test made itself. The handlers read
// the reply fields when a request arrives, so set them before the check starts.
class AppVersionTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server.OnGet("/AppVersion", [this](const httplib::Request&, httplib::Response& res) {
            // The server may run handlers on several threads. The lock makes reading the front
            // answer and erasing it one step, so two queries cannot take the same entry.
            std::lock_guard<std::mutex> lock(mutex);
            std::string body = storeVersion;
            if (!sequence.empty()) {
                body = sequence.front();
                sequence.erase(sequence.begin());
            }
            res.status = status;
            res.set_content(body, "text/plain");
        });
        server.OnGet("/lookup", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(lookup, "application/json");
        });
        server.OnGet("/webapi/game/detail", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(vivoReply, "application/json");
        });
        // This token is handed out without a look at the credentials, so the huawei cases of this
        // fixture depend only on status and appInfo. AppGalleryTest is the place where the secret
        // is checked.
        server.OnPost("/api/oauth2/v1/token", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content("{\"access_token\":\"tk\"}", "application/json");
        });
        server.OnGet("/api/publish/v2/app-info", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(appInfo, "application/json");
        });
        ASSERT_TRUE(server.Start());
        host->AddComponent<HuaweiAppGalleryApi>();
        // These ids come back in the assertions on the appid parameter: 30111 for oppo, 2288 for
        // taptap and 1234567 for the App Store and the editor.
        Resource("ConfigData/config/config_android.json",
                 "{\"APPID\":{\"appstore\":\"1234567\",\"oppo\":\"30111\",\"taptap\":\"2288\","
                 "\"huawei\":\"10999\"}}");
        // Tests that never call Setup run on channel oppo, where the stored flag alone decides
        // whether review is over.
        Setup("oppo", 0);
    }
    // The AppVersion singleton, the platform switches and the clock outlive the fixture. Left as
    // they are, a virtual date or a build switch would change the result of the next test.
    void TearDown() override {
        AppVersion::main().appVersionBase.reset();
        AppVersion::main().callbackFinished = nullptr;
        Platform2::isEditor = Platform2::isDesktopPlayer = Platform2::ish5_4399 = false;
        engine::Clock::UseSystem();
        NetTest::TearDown();
    }
    // Rewrites the common config and the channel file. The host argument replaces only the version
    // server's address, and the other stores stay on the local server. Inside this method the name
    // host means that string and hides the fixture's member, which SetUp uses to add components.
    void Setup(const std::string& channel, int noAdDay, const std::string& host = "") {
        std::string base = server.base();
        Resource("ConfigData/config/config_common.json",
                 "{\"VERSION_SERVER_HOST\":\"" + (host.empty() ? base : host) + "\",\"NO_AD_DAY\":\"" +
                     std::to_string(noAdDay) + "\",\"HOST_PLAY\":\"" + base + "\",\"HOST_APPSTORE_LOOKUP\":\"" +
                     base + "\",\"HOST_APPGALLERY_API\":\"" + base + "\",\"HOST_VIVO_DEVELOPER\":\"" + base +
                     "\",\"APPSTORE_APP_ID\":\"1234567\"}");
        Asset("GameData/common/channel.json", "{\"channel_android\":\"" + channel + "\"}");
        // Has to follow both writes, so that the next use of Config::main() sees the new channel
        // and hosts.
        Config::ResetMain();
    }
    void Running(const std::string& v) { engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppVersion", v); }
    // A deleted key and a stored 0 read the same here, so a test that expects 0 cannot tell them
    // apart.
    int Flag() { return engine::Preferences::GetInt("app_check_finished2", 0); }
    // Runs one check to its report.
    AppVersionBase* Check() {
        int reports = 0;
        // The callback writes to a local variable, so it must be removed before this method
        // returns. A second report, such as the App Store checker can make, would otherwise write
        // to a dead stack slot.
        AppVersion::main().callbackFinished = [&](AppVersion*) { ++reports; };
        AppVersion::main().StartParseVersion();
        // Waits for the first report only. Tests that count later reports keep a callback and a
        // loop of their own.
        EXPECT_TRUE(RunUntil([&] { return reports > 0; }));
        AppVersion::main().callbackFinished = nullptr;
        // The singleton still owns the checker. The pointer must not be used after appVersionBase
        // is reset or replaced, as happens when a Huawei check hands over to TapTap.
        return AppVersion::main().appVersionBase.get();
    }
    // Runs a checker of one's own until its request has been answered: the
    // number of reports by a few frames later.
    int RunChecker(AppVersionBase& checker) {
        // The hit count is taken before the start, so that requests of earlier checks do not
        // satisfy the wait below.
        int reports = 0, hits = server.totalHits();
        checker.callbackFinished = [&](AppVersionBase*) { ++reports; };
        checker.Init();
        checker.StartParseVersion();
        // Waits for the request and not for a report, because the vivo checker never reports and
        // would run into the time limit. Both halves are needed: before the request is sent
        // nothing is in flight either.
        EXPECT_TRUE(RunUntil([&] { return server.totalHits() > hits && engine::WebRequest::inFlight() == 0; }));
        // The extra frames let the answer reach the callback and give a surplus report time to be
        // counted.
        Frames(5);
        checker.callbackFinished = nullptr;
        return reports;
    }
    int status = 200;
    std::string storeVersion, lookup, vivoReply, appInfo;
    std::mutex mutex;
    std::vector<std::string> sequence;  // answers of the next version queries, then storeVersion
};

// The flag becomes 1 when the store version is equal to or above the running one, and an update is
// offered only when it is above. Versions compare as text: for 1.0.10 against 1.0.9 the fifth
// character decides, '1' is below '9', so the store's 1.0.9 counts as newer. An empty body and a
// status of 500 both become "0.0.0", which is below the running 1.2.0 and leaves the flag at 0.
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
        // A check never lowers the flag, so a 1 from the previous row would hide a row that
        // expects 0.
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

// A refused connection brings no HTTP status at all, unlike the 500 row above, yet must end in the
// same "0.0.0" and an unchanged flag. Only the version server's address is dead here.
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

// The store's 1.1.0 is below 1.2.0, so the comparison alone would leave the flag at 0, as it does
// on oppo with the same NO_AD_DAY. The 1 therefore comes from the day rule of this channel.
TEST_F(AppVersionTest, XiaomiEndsReviewOnceTheDayOfUsePassesNoAdDay) {
    Setup("xiaomi", 0);  // day of use 1 > 0
    Running("1.2.0");
    storeVersion = "1.1.0";
    Check();
    EXPECT_EQ(Flag(), 1);
}

// The rows show which rule wins. The editor counts as finished even with 0 stored, and the desktop
// player as unfinished even with 1 stored. The channels taptap and game4399 are finished without a
// flag, and plain oppo follows the stored value.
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

// These channels and builds finish by local date and time, whatever a version check found. The
// boundary second itself already counts as finished.
TEST_F(AppVersionTest, DatedChannelsFinishAtTheBoundarySecond) {
    Setup("vivo", 0);
    engine::Clock::SetVirtualIso("2022-12-06T10:30:53", 0);
    EXPECT_FALSE(AppVersion::appCheckHasFinished());
    engine::Clock::SetVirtualIso("2022-12-06T10:30:54", 0);
    EXPECT_TRUE(AppVersion::appCheckHasFinished());
    // The second argument is the offset in minutes: 02:30:54 plus 480 minutes gives 10:30:54 local
    // time, so the boundary is compared with local time and not with UTC.
    engine::Clock::SetVirtualIso("2022-12-06T02:30:54", 480);  // the same local time, eight hours east
    EXPECT_TRUE(AppVersion::isAutoCheckFinish());
    // The date rule is worked out on each call and leaves the stored flag untouched.
    EXPECT_EQ(Flag(), 0);
    // The clock still stands at the boundary, so the false result shows that oppo has no date
    // rule.
    Setup("oppo", 0);
    EXPECT_FALSE(AppVersion::isAutoCheckFinish());

    // Every dated build, one second before and at the boundary.
    struct Case {
        const char* name;
        bool* flag;
    } cases[] = {{"kuaishou", &Platform2::iskuaishou},
                 {"byte", &Platform2::isbyte},
                 {"vivo_miniprogram", &Platform2::isMiniprogam_vivo},
                 {"h5_4399", &Platform2::ish5_4399}};
    // The channel is still oppo here, so only the build switch can bring in the date rule. The
    // switch goes off again at the end of a round, or it would end review for the next build too
    // early.
    for (auto& c : cases) {
        *c.flag = true;
        engine::Clock::SetVirtualIso("2022-12-06T10:30:53", 0);
        EXPECT_FALSE(AppVersion::isAutoCheckFinish()) << c.name;
        engine::Clock::SetVirtualIso("2022-12-06T10:30:54", 0);
        EXPECT_TRUE(AppVersion::isAutoCheckFinish()) << c.name;
        *c.flag = false;
    }
}

// A blank store version still ends review while 1.2.0 is running. With the first version, 1.0.0,
// the same blank leaves the flag at 0, as FailureRuleOfEachChecker shows.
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
    // The store is chosen from the platform switches, so Android goes off while the Windows one is
    // on. Both are put back before the byte checker runs.
    Platform2::isAndroid = false;
    Platform2::isWinUWP = true;
    Check();
    Platform2::isWinUWP = false;
    Platform2::isAndroid = true;
    EXPECT_EQ(Flag(), 1);
    // The Windows check has just set the flag. Without this the byte checker could not be seen to
    // leave it at 0.
    engine::Preferences::DeleteKey("app_check_finished2");
    AppVersionByte byte;
    byte.StartParseVersion();
    EXPECT_EQ(byte.strVersionStore, "0.0.0");
    EXPECT_EQ(Flag(), 0);
    // The count starts with the test, so it covers both the Windows check and the byte checker.
    EXPECT_EQ(server.totalHits(), 0);
}

// The second page yields 2.0.1, the first quoted text after data:function(). An empty string comes
// back when the markers are missing, when other keys stand between ds:7 and data, or when the
// closing quote is missing.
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

// The web page and the market intent are two separate routes: GetUrlOfComment takes the channel as
// its argument, while GotoComment takes it from the config and passes Java a market address and
// the package of the store app.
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
    // With no checker set, the accessors below must still answer: the language text for the note,
    // no update, and an empty comment page.
    AppVersion::main().appVersionBase.reset();
    EXPECT_EQ(AppVersion::main().strUpdateNote(), Language::main().GetString("AppVersion_MSG_UpdateNote"));
    EXPECT_FALSE(AppVersion::main().appNeedUpdate());
    EXPECT_EQ(AppVersion::main().strUrlComment(), "");
}

TEST_F(AppVersionTest, RegionFlagAndReplyReaders) {
    // Of the three language codes tried, only 6 counts as being in China.
    engine::Application::SetSystemLanguage(6);
    EXPECT_TRUE(IPInfo::isInChina());
    engine::Application::SetSystemLanguage(40);
    EXPECT_FALSE(IPInfo::isInChina());
    engine::Application::SetSystemLanguage(10);
    EXPECT_FALSE(IPInfo::isInChina());

    // IPInfo keeps what it parsed between calls, so the singleton is rebuilt before and after
    // these steps.
    IPInfo::ResetMain();
    EXPECT_FALSE(IPInfo::main().IsHuaweiAppStoreCheck());
    IPInfo::main().ParseDataIpApiCom(HttpBytes("{\"country\":\"China\",\"city\":\"ShenZhen\",\"region\":\"GD\"}"));
    EXPECT_TRUE(IPInfo::main().IsHuaweiAppStoreCheck());
    // The default given to GetInt is the opposite of the expected value, here and after the second
    // reply. A key that was never written would therefore fail the test.
    EXPECT_EQ(engine::Preferences::GetInt("key_ip_in_china", 0), 1);
    EXPECT_EQ(engine::DesktopJavaHost::Current()->CallsOf("CommonUtils", "SetIpInChina").size(), 1u);
    // The preference follows the country of the latest reply and drops to 0, while
    // IsHuaweiAppStoreCheck still holds at the end.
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

// The handlers here demand the real sequence: the token request needs the right secret or gets
// 401, and the app query needs the issued token or gets 403. A version other than the fallback
// therefore proves that both steps ran, in that order.
class AppGalleryTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server.OnPost("/api/oauth2/v1/token", [](const httplib::Request& req, httplib::Response& res) {
            // With exceptions turned off, a malformed body becomes a discarded value. That is not
            // an object, so it ends in a 401 and does not throw inside the handler.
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
        // The AppGallery rules compare the store's version with this one, so the expected values
        // in the table below depend on 1.4.0.
        engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppVersion", "1.4.0");
    }
    // Runs one lookup with a given account file. The account singleton is reset and a new
    // component made for each call, so no account or token carries over from the call before.
    std::string Ask(const std::string& account) {
        Resource(AppStoreAcount::kFile, account);
        AppStoreAcount::ResetMain();
        auto* api = host->AddComponent<HuaweiAppGalleryApi>();
        std::string got;
        api->StartParseVersion([&](const std::string& v) { got = v; });
        // An empty string means that no answer has come yet, so a lookup answering with an empty
        // version would fail here. Failed lookups satisfy the wait because they answer "0.0.0".
        EXPECT_TRUE(RunUntil([&] { return !got.empty(); }));
        engine::Destroy(api);
        return got;
    }
    std::string appInfo;
};

// Release state 2 with the running version, 1.4.0, is turned into "0.0.0", while state 0 passes
// the same number on. State 2 with another version, 1.5.0, passes it unchanged. A reply without a
// version number gives "1.0.0", and one that is not JSON gives "0.0.0".
TEST_F(AppGalleryTest, ReleaseStateDecidesAndNoSecretIsLogged) {
    // The account is found by the name in DEFAULT_STORE_ACCOUNT. The first entry has another name
    // and no secret, so simply taking the first one would end in a 401.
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
    // Without any logged lines the search for secrets below would pass and prove nothing.
    EXPECT_FALSE(debug.empty());
    for (auto* lines : {&debug, &errors})
        for (auto& line : *lines) {
            EXPECT_EQ(line.find("S3cr3t-Value"), std::string::npos) << line;
            EXPECT_EQ(line.find("T0ken-Value"), std::string::npos) << line;
        }
}

// The second call must not start a token request of its own. Both callbacks are kept and answered
// in the order they were added, from one token request and one app query.
TEST_F(AppGalleryTest, ASecondAskJoinsTheLookupInFlight) {
    Resource(AppStoreAcount::kFile, "{\"huawei\":[{\"name\":\"acc\",\"ClientSecret\":\"S3cr3t-Value\"}]}");
    AppStoreAcount::ResetMain();
    appInfo = "{\"appInfo\":{\"releaseState\":0,\"versionNumber\":\"1.5.0\"}}";
    auto* api = host->AddComponent<HuaweiAppGalleryApi>();
    std::vector<std::string> got;
    api->StartParseVersion([&](const std::string& v) { got.push_back("a " + v); });
    api->StartParseVersion([&](const std::string& v) { got.push_back("b " + v); });
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (std::vector<std::string>{"a 1.5.0", "b 1.5.0"}));
    EXPECT_EQ(server.hits("/api/oauth2/v1/token"), 1);
    EXPECT_EQ(server.hits("/api/publish/v2/app-info"), 1);
}

}  // namespace

namespace {

// Every checker's rule when its store fails (status 500 everywhere): only the
// version server and Huawei give "0.0.0"; TapTap, Play, the App Store and the
// oppo checker pass a blank version, which ends review unless the running
// version is a first version.
TEST_F(AppVersionTest, FailureRuleOfEachChecker) {
    // A first version is 1.0.0 in the Android rows and 1.0 in the App Store row. A blank seen
    // value gives flag 1 for 1.2.0 and 0 for a first version, whereas "0.0.0" gives 0 for both.
    struct Case {
        const char* name;
        const char* channel;
        bool ios;
        const char* running;
        const char* seen;
        int flag;
    } cases[] = {
        {"server", "oppo", false, "1.2.0", "0.0.0", 0},      {"taptap", "taptap", false, "1.2.0", "", 1},
        {"taptap first", "taptap", false, "1.0.0", "", 0},   {"play", "gp", false, "1.2.0", "", 1},
        {"play first", "gp", false, "1.0.0", "", 0},         {"appstore", "appstore", true, "1.2.0", "", 1},
        {"appstore first", "appstore", true, "1.0", "", 0}, {"huawei", "huawei", false, "1.2.0", "0.0.0", 0},
        {"huawei first", "huawei", false, "1.0.0", "0.0.0", 0},
    };
    status = 500;
    for (auto& c : cases) {
        engine::Preferences::DeleteKey("app_check_finished2");
        // NO_AD_DAY is set to 1000 so that the day rule cannot end review, and the flag shows the
        // failure rule alone.
        Setup(c.channel, 1000);
        Platform2::isAndroid = !c.ios;
        Platform2::isiOS = c.ios;
        Running(c.running);
        AppVersionBase* v = Check();
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->strVersionStore, c.seen) << c.name;
        EXPECT_FALSE(v->isNetWorkOk) << c.name;
        EXPECT_EQ(Flag(), c.flag) << c.name;
    }
    // The oppo checker, which no store choice reaches.
    Platform2::isAndroid = true;
    Platform2::isiOS = false;
    Setup("oppo", 1000);
    for (const char* running : {"1.2.0", "1.0.0"}) {
        engine::Preferences::DeleteKey("app_check_finished2");
        Running(running);
        auto oppo = std::make_shared<AppVersionOppo>();
        EXPECT_EQ(RunChecker(*oppo), 1);
        EXPECT_EQ(oppo->strVersionStore, "");
        // The cast to std::string makes this a comparison of text. Comparing the two char pointers
        // directly would compare addresses.
        EXPECT_EQ(Flag(), std::string(running) == "1.0.0" ? 0 : 1) << running;
    }
}

// The query has to carry the channel name and the id listed for oppo in the Android config, not
// the App Store id from the common config.
TEST_F(AppVersionTest, OppoCheckerAsksTheServerWithTheChannelsAppId) {
    Running("1.2.0");
    storeVersion = "1.2.0";
    auto oppo = std::make_shared<AppVersionOppo>();
    EXPECT_EQ(RunChecker(*oppo), 1);
    EXPECT_EQ(server.lastRequest().get_param_value("channel"), "oppo");
    EXPECT_EQ(server.lastRequest().get_param_value("appid"), "30111");
    EXPECT_EQ(oppo->strUrlAppstore, "https://app.mi.com/details?id=com.vantor.tilematch");
    EXPECT_EQ(oppo->strUrlComment, oppo->strUrlAppstore);
    EXPECT_EQ(Flag(), 1);
}

// The App Store lookup decides first; while review is still on, a follow-up
// version-server check decides again and the App Store checker reports a
// second time.
TEST_F(AppVersionTest, AppStoreLookupThenTheServerReportsTwice) {
    const std::string record =
        "{\"results\":[{\"trackViewUrl\":\"https://apps.example/app/x/id1234567\",\"releaseNotes\":\"Fixes\","
        "\"version\":\"%s\"}]}";
    // Works on a copy of the record, so the placeholder is still there for the next version. The 2
    // is the length of the placeholder.
    auto withVersion = [&](const std::string& v) {
        std::string r = record;
        return r.replace(r.find("%s"), 2, v);
    };
    // In the row "older, server has it" the lookup's 1.1.9 is below 1.2.0, so review stays on and
    // the server is asked. Its 1.2.0 sets the flag to 1, but the checker keeps showing 1.1.9 and
    // offers no update. An empty result list gives a blank version while 1.0 is running and
    // "0.0.0" while 1.2.0 is, and in both rows the server's equal version then ends review.
    struct Case {
        const char* name;
        std::string lookup;
        const char* running;
        const char* server;
        int reports, flag;
        const char* seen;
        bool update;
    } cases[] = {
        {"published", withVersion("1.2.0"), "1.2.0", "1.2.0", 1, 1, "1.2.0", false},
        {"newer in store", withVersion("1.3.0"), "1.2.0", "1.2.0", 1, 1, "1.3.0", true},
        {"older, server has it", withVersion("1.1.9"), "1.2.0", "1.2.0", 2, 1, "1.1.9", false},
        {"older, server too", withVersion("1.1.9"), "1.2.0", "1.1.9", 2, 0, "1.1.9", false},
        {"first version not listed", "{\"resultCount\":0,\"results\":[]}", "1.0", "1.0", 2, 1, "", false},
        {"removed from the store", "{\"results\":[]}", "1.2.0", "1.2.0", 2, 1, "0.0.0", false},
        {"not json", "<html>", "1.2.0", "", 2, 0, "0.0.0", false},
    };
    Setup("appstore", 1000);
    Platform2::isAndroid = false;
    Platform2::isiOS = true;
    for (auto& c : cases) {
        engine::Preferences::DeleteKey("app_check_finished2");
        // Without this a later row would be answered with the lookup of the row before.
        Common::CleanCache();  // the lookup is cached for the run
        Running(c.running);
        lookup = c.lookup;
        storeVersion = c.server;
        int reports = 0;
        AppVersion::main().callbackFinished = [&](AppVersion*) { ++reports; };
        // The server's counter runs on through all rows, so only the difference belongs to this
        // one.
        int hitsBefore = server.hits("/AppVersion");
        AppVersion::main().StartParseVersion();
        ASSERT_TRUE(RunUntil([&] { return reports >= c.reports; })) << c.name;
        // The wait above ends as soon as enough reports are in. These frames would bring out one
        // too many.
        Frames(20);
        EXPECT_EQ(reports, c.reports) << c.name;
        // Each report after the first stands for one follow-up query, so one report means that the
        // version server was not asked.
        EXPECT_EQ(server.hits("/AppVersion") - hitsBefore, c.reports - 1) << c.name;
        // The App Store checker stays in place after its follow-up. In the Huawei case the TapTap
        // checker takes the place of the first one.
        auto* v = dynamic_cast<AppVersionAppstore*>(AppVersion::main().appVersionBase.get());
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->strVersionStore, c.seen) << c.name;
        EXPECT_EQ(Flag(), c.flag) << c.name;
        EXPECT_EQ(AppVersion::main().appNeedUpdate(), c.update) << c.name;
    }
    // The last row has a follow-up, so the latest request is the version query and not the lookup.
    EXPECT_EQ(server.lastRequest().get_param_value("channel"), "appstore");
    AppVersion::main().callbackFinished = nullptr;
}

TEST_F(AppVersionTest, AppStorePagesAndReleaseNotes) {
    Setup("appstore", 1000);
    Platform2::isAndroid = false;
    Platform2::isiOS = true;
    Running("1.2.0");
    lookup = "{\"results\":[{\"trackViewUrl\":\"https://apps.example/t\",\"releaseNotes\":\"Fixes\","
             "\"version\":\"1.2.0\"}]}";
    // The language decides only the comment page: 6 leads to the Chinese store page built from the
    // app id, 10 to the address in the reply. The store page comes from the reply in both rounds.
    for (int language : {10, 6}) {
        engine::Application::SetSystemLanguage(language);
        // Makes the second round send its own lookup instead of using the cached one.
        Common::CleanCache();
        auto* v = Check();
        EXPECT_EQ(server.lastRequest().path, "/lookup");
        EXPECT_EQ(server.lastRequest().get_param_value("id"), "1234567");
        EXPECT_EQ(v->strUrlAppstore, "https://apps.example/t");
        EXPECT_EQ(v->strUrlComment, language == 6 ? "https://apps.apple.com/cn/app/id1234567" : "https://apps.example/t");
        EXPECT_EQ(AppVersion::main().strUpdateNote(), "Fixes");
    }
    engine::Application::SetSystemLanguage(10);
}

// vivo's developer query is sent, logged without its secrets, and never
// reported: nothing is compared or stored, also when it fails.
TEST_F(AppVersionTest, VivoCheckerNeverReports) {
    Setup("vivo", 1000);
    Running("1.2.0");
    vivoReply = "{\"code\":0,\"data\":{\"versionName\":\"1.2.0\",\"sign\":\"S1gn-Value\",\"token\":\"T0k-Value\"}}";
    for (int code : {200, 404}) {
        status = code;
        // The cached answer of the first round would otherwise stand in for the 404, and the count
        // of two requests below would fail.
        Common::CleanCache();
        auto vivo = std::make_shared<AppVersionVivo>();
        EXPECT_EQ(RunChecker(*vivo), 0) << code;
        EXPECT_EQ(vivo->isNetWorkOk, code == 200);
        EXPECT_EQ(vivo->strUrlComment, AppVersionVivo::Url());
        EXPECT_EQ(vivo->strVersionStore, "");
        EXPECT_EQ(Flag(), 0);
    }
    EXPECT_EQ(server.hits("/webapi/game/detail"), 2);
    EXPECT_EQ(server.lastRequest().get_param_value("appId"), AppVersionVivo::kAppId);
    EXPECT_EQ(server.lastRequest().get_param_value("timestamp"), AppVersionVivo::kTimestamp);
    // Shows that the reply was logged at all. The checks for the sign and token values mean
    // something only if that line exists.
    bool logged = false;
    for (auto& line : debug) {
        logged = logged || line.find("AppVersionVivo str=") != std::string::npos;
        EXPECT_EQ(line.find("S1gn-Value"), std::string::npos) << line;
        EXPECT_EQ(line.find("T0k-Value"), std::string::npos) << line;
    }
    EXPECT_TRUE(logged);
}

// The fixture's channel is oppo, so the "ios" in the query and the App Store id come from the
// editor switch and not from the config.
TEST_F(AppVersionTest, EditorAsksTheServerForChannelIos) {
    Platform2::isEditor = true;
    storeVersion = "1.2.0";
    auto checker = std::make_shared<AppVersionServer>();
    EXPECT_EQ(RunChecker(*checker), 1);
    EXPECT_EQ(server.lastRequest().get_param_value("type"), "get");
    EXPECT_EQ(server.lastRequest().get_param_value("channel"), "ios");
    EXPECT_EQ(server.lastRequest().get_param_value("appid"), "1234567");
}

// With review over on "huawei", a Huawei check that finds no newer version is
// followed by a TapTap check, which makes the one report.
TEST_F(AppVersionTest, HuaweiFollowUpTapTapCheck) {
    // Release state 0 lets 1.4.0 through, equal to the running version, so there is no newer
    // version and only the stored flag decides on the follow-up.
    appInfo = "{\"appInfo\":{\"releaseState\":0,\"versionNumber\":\"1.4.0\"}}";
    Setup("huawei", 1000);
    Running("1.4.0");
    storeVersion = "1.4.0";
    struct Case {
        const char* name;
        int stored;
        bool followUp;
    } cases[] = {{"review over", 1, true}, {"review on", 0, false}};
    for (auto& c : cases) {
        engine::Preferences::SetInt("app_check_finished2", c.stored);
        int before = server.hits("/AppVersion");
        AppVersionBase* v = Check();
        // Gives an unwanted TapTap query time to reach the server before the hits are counted.
        Frames(10);
        EXPECT_EQ(server.hits("/AppVersion") - before, c.followUp ? 1 : 0) << c.name;
        // The type tells which checker made the report, since the follow-up replaces the Huawei
        // checker in the singleton.
        EXPECT_EQ(dynamic_cast<AppVersionTaptap*>(v) != nullptr, c.followUp) << c.name;
        if (c.followUp) EXPECT_EQ(server.lastRequest().get_param_value("appid"), "2288");
    }
}

// The splash's own check beside the app's: both on the version server, they
// queue, and each instance gets its own answer and one report. An instance
// gone before its answer is simply not told.
TEST_F(AppVersionTest, TwoChecksQueueAndEachReportsOnce) {
    Running("1.2.0");
    // Answers are handed out in the order of the queries: 1.1.9 to the main instance, 1.2.0 to the
    // splash and 1.3.0 to the instance that is gone by then. A mix-up would show in the versions
    // checked below.
    sequence = {"1.1.9", "1.2.0", "1.3.0"};
    AppVersion splash;
    int mainReports = 0, splashReports = 0;
    AppVersion::main().callbackFinished = [&](AppVersion*) { ++mainReports; };
    splash.callbackFinished = [&](AppVersion*) { ++splashReports; };
    AppVersion::main().StartParseVersion();
    splash.StartParseVersion();
    {
        // The instance is destroyed at the end of this block, before any frame has run. Its query
        // still goes out, which is why three hits are expected.
        auto gone = std::make_unique<AppVersion>();
        gone->callbackFinished = [&](AppVersion*) { ADD_FAILURE() << "a dropped instance reported"; };
        gone->StartParseVersion();
    }
    // Waiting for the third hit matters, because only then can the dropped instance's answer
    // arrive and expose a wrong report.
    ASSERT_TRUE(RunUntil([&] { return mainReports && splashReports && server.hits("/AppVersion") == 3; }));
    Frames(10);
    EXPECT_EQ(mainReports, 1);
    EXPECT_EQ(splashReports, 1);
    EXPECT_EQ(AppVersion::main().appVersionBase->strVersionStore, "1.1.9");
    EXPECT_EQ(splash.appVersionBase->strVersionStore, "1.2.0");
    // The main instance compares its own 1.1.9 and is not affected by the splash's answer,
    // although both share the stored flag.
    EXPECT_FALSE(AppVersion::main().appNeedUpdate());
    EXPECT_EQ(Flag(), 1);  // the splash's answer ended review
    AppVersion::main().callbackFinished = nullptr;
}

TEST_F(AppVersionTest, OnCommentPicksAStoreWhenThereAreSeveral) {
    auto store = [](const char* source) {
        auto i = std::make_shared<ItemInfo>();
        i->source = source;
        return i;
    };
    // The rating picker's templates, from the packaged content.
    for (const char* rel : {"Prefab/Comment/UIComment.prefab", "Prefab/Comment/UICommentCellItem.prefab",
                            "Prefab/TableView/UICellBase.prefab"}) {
        std::filesystem::create_directories((root / "Resources" / rel).parent_path());
        std::filesystem::copy_file(std::filesystem::path(TM_SOURCE_DIR) / "resources" / "Resources" / rel,
                                   root / "Resources" / rel, std::filesystem::copy_options::overwrite_existing);
    }
    // Comes after the copying, so that the picker loads its templates from the files just put in
    // place.
    engine::Resources::ClearCache();
    auto& list = Config::main().listAppStore;
    auto& picker = CommentViewController::main();
    auto* java = engine::DesktopJavaHost::Current();
    std::vector<std::string> clicked;
    // The callback may be given a null item, which is recorded as text so that the whole order of
    // calls can be compared.
    AppVersion::main().callBackCommentClick = [&](ItemInfo* item) { clicked.push_back(item ? item->source : "null"); };

    list.clear();
    AppVersion::main().OnComment();  // no store: nothing opens
    EXPECT_TRUE(java->CallsOf("MainActivity", "openMarketIntent").empty());

    list = {store("xiaomi")};
    AppVersion::main().OnComment();  // one store: its page at once
    EXPECT_EQ(picker.ui.get(), nullptr);
    ASSERT_EQ(java->CallsOf("MainActivity", "openMarketIntent").size(), 1u);
    EXPECT_EQ(java->CallsOf("MainActivity", "openMarketIntent")[0].args.at(1), "com.xiaomi.market");

    list = {store("xiaomi"), store("huawei")};
    AppVersion::main().OnComment();  // several: the picker
    ASSERT_NE(picker.ui.get(), nullptr);
    // Opening the picker alone must not open a store, so the count stays at 1 until a pick is
    // made.
    EXPECT_EQ(java->CallsOf("MainActivity", "openMarketIntent").size(), 1u);
    ASSERT_TRUE(picker.callBackClick);
    ASSERT_EQ(picker.ui->listItem.size(), 2u);
    // The index counts from zero, so 1 means huawei. The pick raises the intent count from 1 to 2.
    picker.ui->OnPick(1);  // a tap on the second store
    ASSERT_EQ(java->CallsOf("MainActivity", "openMarketIntent").size(), 2u);
    EXPECT_EQ(java->CallsOf("MainActivity", "openMarketIntent")[1].args.at(1), "com.huawei.appmarket");
    EXPECT_EQ(clicked, (std::vector<std::string>{"null", "huawei", "null"}));

    // TapTap opens its page in the browser, not through a market intent.
    AppVersion::main().DoComment(*store("taptap"));
    EXPECT_EQ(java->CallsOf("MainActivity", "openMarketIntent").size(), 2u);
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://www.taptap.cn/app/" +
                                                        Config::main().GetAppIdOfStore("taptap") + "/review");
    // The click callback writes to a local list and its owner outlives the test. TearDown clears
    // only callbackFinished, so this callback, the picker's and the store list are cleared here.
    AppVersion::main().callBackCommentClick = nullptr;
    picker.callBackClick = nullptr;
    list.clear();
}

}  // namespace
