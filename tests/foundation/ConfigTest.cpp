// The configuration files, the sales channel and what depends on it.
#include "engine/prefs/Preferences.h"
#include "FoundationTestSupport.h"
#include "foundation/DataAd.h"
#include "foundation/Platform2.h"

using namespace foundationtest;

namespace {

// The common and platform files are written with Resource, the channel file with Asset. A test
// that writes none of them is a valid case and gets the defaults.
const char* const kCommon = "ConfigData/config/config_common.json";
const char* const kPlatform = "ConfigData/config/config_android.json";
const char* const kChannel = "GameData/common/channel.json";

// Opens a preferences file besides the base set-up, because part of the configuration depends on
// the stored end of the store review.
class ConfigTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Preferences::Open((root / "prefs.json").string());
    }
    void TearDown() override {
        engine::Preferences::Close();
        FoundationTest::TearDown();
    }
    // The name goes into the JSON as it is, so it must not contain quotes or backslashes. The new
    // channel counts from the next Fresh.
    void Channel(const std::string& ch) { Asset(kChannel, "{\"channel_android\":\"" + ch + "\"}"); }
    engine::DesktopJavaHost& host() { return *engine::DesktopJavaHost::Current(); }
    // A Config keeps what it read when it was built, so a changed file shows only after this.
    // Tests that write their files before the first use call Config::main() directly.
    Config& Fresh() {
        Config::ResetMain();
        return Config::main();
    }
};

TEST_F(ConfigTest, ChannelFromTheChannelFileElseXiaomi) {
    EXPECT_EQ(Config::main().channel(), "xiaomi");
    // A file without the key counts the same as no file.
    Asset(kChannel, "{}");
    EXPECT_EQ(Fresh().channel(), "xiaomi");
    Channel("huawei");
    EXPECT_EQ(Fresh().channel(), "huawei");
    // A build's own channel file, as the runner's --channel lays it over.
    host().SetAsset(kChannel, "{\"channel_android\":\"oppo\"}");
    EXPECT_EQ(Fresh().channel(), "oppo");
    // Platform2 follows the Config in use and needs no reset of its own.
    EXPECT_EQ(Platform2::channel(), "oppo");
    EXPECT_TRUE(DebugContains("Config channel=oppo"));
}

TEST_F(ConfigTest, NoAdDays) {
    struct Case {
        const char* common;
        const char* channel;
        bool reviewEnded;
        int days;
    };
    // An absent key means 0 days but an empty text means 1, and text that is no number gives 0.
    // Rows five to seven name channels that get no ad-free days whatever the file says. The last
    // four show that the end of the review drops the days on two channels, while the last channel
    // keeps its 3.
    const Case cases[] = {
        {"{}", "xiaomi", false, 0},
        {"{\"NO_AD_DAY\":\"\"}", "xiaomi", false, 1},
        {"{\"NO_AD_DAY\":\"3\"}", "xiaomi", false, 3},
        {"{\"NO_AD_DAY\":\"x\"}", "xiaomi", false, 0},
        {"{\"NO_AD_DAY\":\"3\"}", "taptap", false, 0},
        {"{\"NO_AD_DAY\":\"3\"}", "game4399", false, 0},
        {"{\"NO_AD_DAY\":\"3\"}", "gp_aab", false, 0},
        {"{\"NO_AD_DAY\":\"3\"}", "xiaomi", true, 0},
        {"{\"NO_AD_DAY\":\"3\"}", "huawei", true, 0},
        {"{\"NO_AD_DAY\":\"3\"}", "huawei", false, 3},
        {"{\"NO_AD_DAY\":\"3\"}", "oppo", true, 3},
    };
    for (auto& c : cases) {
        Resource(kCommon, c.common);
        Channel(c.channel);
        // The review state is a stored preference, not part of any file: 1 means ended.
        engine::Preferences::SetInt("app_check_finished2", c.reviewEnded ? 1 : 0);
        EXPECT_EQ(Fresh().NO_AD_DAY(), c.days) << c.common << " " << c.channel << " review ended " << c.reviewEnded;
    }
}

// The runners' --common KEY=VALUE: a value laid over the packaged file's key,
// or over no file at all.
TEST_F(ConfigTest, CommonOverridesLieOverThePackagedFile) {
    struct Case {
        const char* key;
        const char* value;
        bool raw;
        bool accepted;
    };
    // The third field chooses how a value is read: false takes plain text, true parses it as JSON.
    // Broken JSON and an empty key are turned down by the return value, and the turned-down key
    // must not show up later.
    const Case cases[] = {
        {"APP_FOR_KIDS", "false", false, true},      // a truth value
        {"VERSION_SERVER_HOST", "http://127.0.0.1:9", false, true},
        {"NO_AD_DAY", "3", true, true},               // JSON: a number
        {"HAVE_SHOP", "{not json", true, false},
        {"", "x", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Config::SetCommonOverride(c.key, c.value, c.raw), c.accepted) << c.key << "=" << c.value;

    // The default without a file is true, so this false can only come from the override. It was
    // set before the reset, so overrides outlive a Config.
    EXPECT_FALSE(Fresh().APP_FOR_KIDS()) << "with no common file at all";
    Resource(kCommon, R"({"APP_FOR_KIDS":true,"APP_NAME":"Name","VERSION_SERVER_HOST":"v.test"})");
    Config& c = Fresh();
    EXPECT_FALSE(c.APP_FOR_KIDS());
    EXPECT_EQ(c.versionServerHost(), "http://127.0.0.1:9");
    // The override is a JSON number, while packaged files may hold the same key as text; both give
    // 3.
    EXPECT_EQ(c.NO_AD_DAY(), 3);
    EXPECT_EQ(c.GetStringCommon("APP_NAME", ""), "Name") << "other keys stay";
    // The broken override left nothing behind, so the default passed in comes back.
    EXPECT_FALSE(c.GetBoolKeyCommon("HAVE_SHOP", false));

    // Overrides are shared by the whole process and have to be cleared by hand. With them gone,
    // the true in the packaged file is visible again.
    Config::ClearCommonOverrides();
    EXPECT_TRUE(Fresh().APP_FOR_KIDS());
}

TEST_F(ConfigTest, CommonKeysAndTheirDefaults) {
    // No file has been written yet, so each getter below answers with its built-in default.
    Config& none = Config::main();
    EXPECT_TRUE(none.APP_FOR_KIDS());
    EXPECT_FALSE(none.Is3D());
    EXPECT_EQ(none.shareTitle(), "Share Title");
    EXPECT_EQ(none.version(), "0.0.0");
    EXPECT_EQ(none.GetAppStoreAcount("xiaomi"), Config::kDefaultStoreAccount);
    EXPECT_EQ(none.ruanZhuOwner(), "");
    EXPECT_EQ(none.urlCloudRes(), "");
    EXPECT_EQ(none.versionCloudResLocal(), "1.0.0");
    EXPECT_EQ(none.appId(), "0");

    Resource(kCommon, R"({"APP_FOR_KIDS":false,"APP_NAME":"Name","APP_TYPE":"game","APP_SUBTYPE":"tiles",
        "Share":{"url":"u"},"version_xiaomi":"1.2.0","appstore_acount":{"huawei":"Acme"},
        "copyright":{"default":{"company":"Co","android":"N1"},"xiaomi":{"company":"Mi Co"}},
        "HAVE_SHOP":true,"IAP":{"noad":"com.x.noad"},"VERSION_SERVER_HOST":"v.test"})");
    Resource("ConfigData/config/config_cloudres.json", R"({"zip":{"url":"https://c/z.zip"},"version":"1.0.3"})");
    Resource(kPlatform, R"({"APPID":{"xiaomi":"42","huawei":"0"}})");
    Config& c = Fresh();
    EXPECT_FALSE(c.APP_FOR_KIDS());
    // The default title is for a missing Share object. Here the object exists without a title,
    // which gives an empty text.
    EXPECT_EQ(c.shareTitle(), "");
    EXPECT_EQ(c.shareUrl(), "u");
    // The version is looked up under a key that ends in the channel name.
    EXPECT_EQ(c.version(), "1.2.0");
    // Joined from type and subtype, "game" + "tiles"; the next getter joins subtype and name,
    // "tiles" + "Name".
    EXPECT_EQ(c.GameTypeName(), "gametiles");
    EXPECT_EQ(c.GameName(), "tilesName");
    EXPECT_EQ(c.GetAppStoreAcount("huawei"), "Acme");
    EXPECT_EQ(c.GetAppStoreAcount("vivo"), Config::kDefaultStoreAccount);
    EXPECT_EQ(c.ruanZhuOwner(), "Mi Co");
    EXPECT_EQ(c.ruanZhuNumber(), "");
    EXPECT_FALSE(c.isHaveShop());  // until the store review ends
    // The same Config object answers differently now: the review flag is asked on each call and
    // not kept.
    engine::Preferences::SetInt("app_check_finished2", 1);
    EXPECT_TRUE(c.isHaveShop());
    EXPECT_EQ(c.GetIAPProduct("noad"), "com.x.noad");
    EXPECT_EQ(c.GetIAPProduct("coins"), "");
    EXPECT_EQ(c.urlCloudRes(), "https://c/z.zip");
    EXPECT_EQ(c.versionCloudResLocal(), "1.0.3");
    EXPECT_EQ(c.appId(), "42");
    EXPECT_EQ(c.GetAppIdOfStore("huawei"), "0");
    // The host comes from the common file and the id from the platform file. The channel in the
    // address is a fixed word, not the sales channel in use.
    EXPECT_EQ(c.urlVersionCloudRes(), "https://v.test/AppVersion?type=get_cloudres&channel=byte&appid=42");
}

TEST_F(ConfigTest, ShareTargetsAndIds) {
    // qq is listed twice, first with the id "0", which counts as no id, then with a real one. The
    // weibo and alipay data also stand in members of their own beside the list.
    Resource(kPlatform, R"({"APPID":{},"SHARE":{"HAVE_SHARE":true,"platform":[
        {"source":"qq","id":"0","key":"k0"},
        {"source":"weixin","id":"wx1","key":"wk"},
        {"source":"weibo","id":"wb","key":"bk"},
        {"source":"qq","id":"q2","key":"qk"}],
        "weibo":{"id":"own","key":"ownkey"}},
        "PAY":{"alipay":{"id":"p1","key":"pk"}}})");
    Config& c = Config::main();
    std::vector<std::string> sources;
    for (auto& s : c.listSharePlatform) sources.push_back(s->source);
    // Four entries become seven targets: the qq entry with id "0" is dropped, weixin and qq each
    // bring a second target right after them, and email and sms are added at the end without being
    // listed.
    EXPECT_EQ(sources, (std::vector<std::string>{"weixin", "weixinfriend", "weibo", "qq", "qqzone", "email", "sms"}));
    EXPECT_TRUE(c.isHaveShare());
    // A derived target has no entry of its own and uses the id and key of the one it came from.
    EXPECT_EQ(c.GetShareAppId("weixinfriend"), "wx1");
    EXPECT_EQ(c.GetShareAppKey("qqzone"), "qk");
    EXPECT_EQ(c.GetShareAppId("weibo"), "own");  // the SHARE member comes first
    // Share lookups without a result give "0"; the payment lookup at the end gives an empty text.
    EXPECT_EQ(c.GetShareAppId("facebook"), "0");
    EXPECT_EQ(c.GetShareAppKey("email"), "0");
    EXPECT_EQ(c.GetPayAppId("alipay"), "p1");
    EXPECT_EQ(c.GetPayAppKey("wxpay"), "");
}

// A re-read of the platform file builds the lists anew; the game-data copy
// only backs up app ids.
TEST_F(ConfigTest, ReParseDoesNotDoubleTheListsAndTheGameDataCopyBacksUpIds) {
    Resource(kPlatform, R"({"APPID":{"xiaomi":"1","taptap":"0"}})");
    Asset("GameData/config/config_android.json", R"({"APPID":{"taptap":"77","vivo":"5"},"SHARE":{"platform":[]}})");
    Config& c = Config::main();
    // Stops the test if the size is wrong, since the next line reads the first element.
    ASSERT_EQ(c.listAppStore.size(), 2u);
    EXPECT_EQ(c.listAppStore[0]->source, "xiaomi");  // file order
    EXPECT_EQ(c.listSharePlatform.size(), 2u);
    // Reads the files a second time into the same object. Lists that were appended to instead of
    // rebuilt would now hold four entries each.
    c.ReParseJson(false);
    EXPECT_EQ(c.listAppStore.size(), 2u);
    EXPECT_EQ(c.listSharePlatform.size(), 2u);
    // The packaged "0" counts as no id, so the copy's 77 is used. The next store is missing from
    // the packaged file and is found in the copy alone, yet it did not enlarge the store list; the
    // last one is in neither.
    EXPECT_EQ(c.GetAppIdOfStore("taptap"), "77");
    EXPECT_EQ(c.GetAppIdOfStore("vivo"), "5");
    EXPECT_EQ(c.GetAppIdOfStore("oppo"), "0");
}

TEST_F(ConfigTest, PadPackagesReadTheLandscapeKeysAndFile) {
    // The package name decides which keys and file are read, so it must be answered before the
    // Config is built. The common and cloud files hold both variants with different values, so
    // that a wrong choice shows.
    host().SetAnswer("com.vantor.common.CommonUtils", "getPackage", "com.vantor.tilematch.pad");
    Resource(kCommon, R"({"version_xiaomi":"1","version_hd_xiaomi":"2","appstore_acount_hd":{"xiaomi":"HdAcc"}})");
    Resource("ConfigData/config/config_android_hd.json", R"({"APPID":{"xiaomi":"hd"}})");
    Resource("ConfigData/config/config_cloudres.json", R"({"zip":{"url":"a","url_hd":"b"},"version":"1","version_hd":"2"})");
    Config& c = Config::main();
    EXPECT_EQ(c.version(), "2");
    EXPECT_EQ(c.GetAppStoreAcount("xiaomi"), "HdAcc");
    EXPECT_EQ(c.appId(), "hd");
    EXPECT_EQ(c.urlCloudRes(), "b");
    EXPECT_EQ(c.versionCloudResLocal(), "2");
}

TEST_F(ConfigTest, LegalTextNamesPerChannel) {
    struct Case {
        const char *channel, *privacy, *agreement;
    };
    // The fourth row is the one with an account in the common file: its privacy text takes that
    // account's name, but its agreement keeps the usual one. The two rows before it share another
    // name for both texts.
    const Case cases[] = {
        {"xiaomi", "PrivacyPolicy_Ostrelin.txt", "UserAgreement_Ostrelin.txt"},
        {"vivo", "PrivacyPolicy_Quorvel.txt", "UserAgreement_Quorvel.txt"},
        {"oppo", "PrivacyPolicy_Quorvel.txt", "UserAgreement_Quorvel.txt"},
        {"huawei", "PrivacyPolicy_Acme.txt", "UserAgreement_Ostrelin.txt"},
        {"qq", "PrivacyPolicy_Ostrelin.txt", "UserAgreement_Ostrelin.txt"},
    };
    Resource(kCommon, R"({"appstore_acount":{"huawei":"Acme"}})");
    for (auto& c : cases) {
        Channel(c.channel);
        EXPECT_EQ(Fresh().PrivacyPolicy(), c.privacy) << c.channel;
        // Uses the Config that Fresh built in the line above, so both names come from the same
        // channel.
        EXPECT_EQ(Config::main().UserAgreement(), c.agreement) << c.channel;
    }
    Channel("huawei");
    // English puts _en before the file extension, also for the guide, whose name has no account in
    // it.
    Language::main().SetLanguage(English, false);
    EXPECT_EQ(Fresh().PrivacyPolicy(), "PrivacyPolicy_Acme_en.txt");
    EXPECT_EQ(Config::main().PrivacyDataGuide(), "PrivacyDataGuide_en.txt");
}

TEST_F(ConfigTest, MainAdSourcePerChannel) {
    // Some channels use their own name as the ad source, others are mapped to a shared one. Both
    // Google Play channel names lead to the same source.
    const std::pair<const char*, const char*> cases[] = {
        {"huawei", "gdt"}, {"gp_aab", "admob"}, {"gp", "admob"}, {"vivo", "vivo"},
        {"taptap", "gdt"}, {"game4399", "gdt"}, {"xiaomi", "xiaomi"},
    };
    for (auto& [ch, source] : cases) {
        Channel(ch);
        // Only the Config is renewed. DataAd is not reset, so it has to work out its source from
        // the channel in use.
        Fresh();
        EXPECT_EQ(DataAd::main().mainSource(), source) << ch;
        EXPECT_EQ(DataAd::main().mainSourceVideo(), source) << ch;
    }
}

TEST_F(ConfigTest, NoKeyOrSecretReachesTheLog) {
    // Each confidential value contains the word "secret", so a single search over the logs finds
    // any of them. They are spread over three files and several nesting levels.
    Resource(kCommon, R"({"IAP":{"noad":"iap-secret-1"},"Share":{"url":"u"}})");
    Resource("ConfigData/config/config_cloudres.json", R"({"zip":{"url":"https://c/z.zip?token=secret-6"},"version":"2"})");
    Resource(kPlatform, R"({"APPID":{"xiaomi":"1"},"IAP_APP_KEY_GOOGLE":"google-secret-2",
        "SHARE":{"platform":[{"source":"weixin","id":"wx","key":"share-secret-3"}],"qq":{"id":"q","key":"share-secret-4"}},
        "PAY":{"alipay":{"id":"p","key":"pay-secret-5"}}})");
    Config& c = Config::main();
    // The getters must still return the real values. This also proves the keys were read, so a log
    // without them is not just the result of skipped parsing.
    EXPECT_EQ(c.iapAppKeyGoogle(), "google-secret-2");
    EXPECT_EQ(c.GetShareAppKey("qq"), "share-secret-4");
    EXPECT_EQ(c.GetPayAppKey("alipay"), "pay-secret-5");
    // Runs the second reading and the address building too, so that their log lines are searched
    // as well.
    c.ReParseJson(false);
    c.urlVersionCloudRes();
    EXPECT_EQ(c.urlCloudRes(), "https://c/z.zip?token=secret-6");
    // Makes sure the cloud file was logged at all; otherwise the search below could pass with
    // nothing to search.
    EXPECT_TRUE(DebugContains("ParseJsonCloudRes json="));
    for (auto* lines : {&debug, &errors})
        for (auto& line : *lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(ConfigTest, MalformedFilesGiveTheDefaults) {
    // Three kinds of bad content: text that is no JSON, then valid JSON of the wrong type, an
    // array and a bare string. Being parseable is not enough; the top level must be an object.
    Resource(kCommon, "{ not json");
    Resource(kPlatform, "[1,2]");
    Asset(kChannel, "\"oops\"");
    Config& c = Config::main();
    EXPECT_EQ(c.channel(), "xiaomi");
    EXPECT_TRUE(c.APP_FOR_KIDS());
    EXPECT_EQ(c.appId(), "0");
    EXPECT_EQ(c.listSharePlatform.size(), 2u);  // email and sms
    // The defaults are not taken silently: the error log names the member that could not be read.
    EXPECT_TRUE(ErrorContains("APPID"));
}

}  // namespace
