// The framework's stored flags, the day of use, the bridge forwarding and the
// cache emptying.
#include <fstream>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Font.h"
#include "FoundationTestSupport.h"
#include "foundation/Platform2.h"
#include "platform/ads/AdConfig.h"
#include "engine/core/Engine.h"
#include "foundation/AppSceneBase.h"
#include "platform/iap/IAPCommon.h"

using namespace foundationtest;
using engine::Preferences;

namespace {

// Full name of the Java class whose answers the tests script. SetAnswer and SetFailure are given
// this name with a method, while CallsOf is also asked with the bare class name.
const char* const kUtils = "com.vantor.common.CommonUtils";

// Gives each test its own preferences file and cache root below root, and puts back the
// process-wide state the tests change: the clock, the mini-program flag and the two data paths.
class CommonTest : public FoundationTest {
protected:
    // The base fixture is set up first, then everything the tests may write is placed below root.
    // Preferences must be open before a test stores or reads a flag.
    void SetUp() override {
        FoundationTest::SetUp();
        prefsFile = (root / "prefs.json").string();
        Preferences::Open(prefsFile);
        cacheRoot = root / "cache";
        engine::Application::SetDataPaths((root / "data").string(), cacheRoot.string());
    }
    // Undoes SetUp in reverse, with the base fixture last. A virtual clock or a mini-program flag
    // left behind would change the results of the tests that run next in this process.
    void TearDown() override {
        Preferences::Close();
        engine::Clock::UseSystem();
        Platform2::isMiniProgram = false;
        engine::Application::SetDataPaths(savedData, savedCache);
        FoundationTest::TearDown();
    }
    engine::DesktopJavaHost& host() { return *engine::DesktopJavaHost::Current(); }
    // Sets the version the Java side reports. Several stored keys end in this version, so a
    // changed answer moves the code to a new set of keys without deleting the old ones.
    void Version(const std::string& v) { host().SetAnswer(kUtils, "getAppVersion", v); }
    // The value of a key as it is on disk.
    int DiskInt(const std::string& key) {
        // Reads the file through a stream of its own and not through Preferences, so a value that
        // is still only in memory does not count. Text that is not JSON and a missing key both
        // give -1, which can't be confused with a stored 0.
        std::ifstream in(prefsFile);
        auto j = nlohmann::json::parse(in, nullptr, false);
        return j.is_discarded() ? -1 : j["values"].value(key, -1);
    }

    std::string prefsFile;
    fs::path cacheRoot;
    // These initializers run when the fixture object is built, before SetUp replaces the paths, so
    // TearDown has the earlier values to restore.
    std::string savedData = engine::Application::persistentDataPath();
    std::string savedCache = engine::Application::temporaryCachePath();
};

TEST_F(CommonTest, AdFreeOnOppoAtTheFirstVersionAndPurchasesSavedAtOnce) {
    struct Case {
        const char *channel, *version;
        int stored;
        bool noad;
    };
    // With nothing stored, both the channel and the version must match: rows two and three each
    // change one of them and get ads. The last row has neither special case but a stored 2, so a
    // stored value other than 1 also makes the app ad-free.
    const Case cases[] = {
        {"oppo", "1.0.0", 0, true},
        {"oppo", "1.0.1", 0, false},
        {"xiaomi", "1.0.0", 0, false},
        {"xiaomi", "1.0.0", 2, true},
    };
    for (auto& c : cases) {
        // The channel file has to be in place before the reset, because the next Config reads it
        // when it is built.
        host().SetAsset("GameData/common/channel.json", std::string("{\"channel_android\":\"") + c.channel + "\"}");
        Config::ResetMain();
        Version(c.version);
        Preferences::SetInt(Common::KEY_APP_NO_AD, c.stored);
        EXPECT_EQ(Common::noad(), c.noad) << c.channel << " " << c.version << " " << c.stored;
    }
    // Removes the 2 left by the last row, so that the call below really changes the state from ads
    // to ad-free.
    Preferences::DeleteAll();
    Common::SetNoad(true);
    // Becoming ad-free tells the Java ad layer.
    EXPECT_EQ(host().CallsOf("com.vantor.common.CommonAd", "SetNoAd").size(), 1u);
    Common::SetRemoveAd(true);
    // Nothing has closed the preferences in between, so the setters themselves must have written
    // the file.
    EXPECT_EQ(DiskInt(Common::KEY_APP_NO_AD), 1);
    EXPECT_EQ(DiskInt(Common::KEY_HAS_REMOVE_AD), 1);
    Common::SetNoad(false);
    EXPECT_EQ(DiskInt(Common::KEY_APP_NO_AD), 0);
    // The framework's gold is not the tile game's coins.
    Common::SetGold(10);
    EXPECT_EQ(Preferences::GetInt("KEY_GAME_GOLD"), 10);
    EXPECT_FALSE(Preferences::HasKey("coin"));
}

// A day here is a full 24 hours since the first call, not a calendar date. The start is 16:00
// local time, so the step of 86,399 seconds passes midnight and still counts as day 1; one second
// more gives day 2.
TEST_F(CommonTest, DayOfUse) {
    const int64_t t0 = 1'800'000'000'000LL;
    engine::Clock::SetVirtual(t0, 480);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    EXPECT_EQ(Preferences::GetInt("key_app_first_use_1.0.0"), 1);
    // Kept as text: 1800000000 + 62135596800 + 28800 gives 63935625600, which does not fit a
    // 32-bit integer.
    std::string first = Preferences::GetString("key_app_first_use_second_1.0.0");
    // Local seconds since year 1 (62135596800 s to 1970) plus the 8 h offset.
    EXPECT_EQ(first, std::to_string(t0 / 1000 + 62135596800LL + 480 * 60));
    engine::Clock::SetVirtual(t0 + 86'399'000LL, 480);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    engine::Clock::SetVirtual(t0 + 86'400'000LL, 480);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 2);
    // With the clock five days before the first use the index stays at 1 instead of going to zero
    // or below, and the stored start is not moved back.
    engine::Clock::SetVirtual(t0 - 5 * 86'400'000LL, 480);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    EXPECT_EQ(Preferences::GetString("key_app_first_use_second_1.0.0"), first);

    // A stored time that cannot be read counts from now and is written again.
    engine::Clock::SetVirtual(t0 + 10 * 86'400'000LL, 480);
    Preferences::SetString("key_app_first_use_second_1.0.0", "garbage");
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    EXPECT_NE(Preferences::GetString("key_app_first_use_second_1.0.0"), "garbage");
    // One day after the repair the answer is 2, so the time written was that of day ten, not the
    // original start.
    engine::Clock::SetVirtual(t0 + 11 * 86'400'000LL, 480);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 2);
}

TEST_F(CommonTest, ANewVersionRestartsTheRunCountAndTheFirstRunFlags) {
    engine::Clock::SetVirtual(1'800'000'000'000LL, 0);
    // Takes no number: each call adds one to the count of the current version.
    Common::SetRunCount();
    Common::SetRunCount();
    Common::SetKeyForFirstRun("KEY_TIP", false);
    // The day count starts with the first GetDayIndexOfUse, not with the first run. Three days
    // pass before that call, so at six days only three have been counted and the index is 4.
    engine::Clock::SetVirtual(1'800'000'000'000LL + 3 * 86'400'000LL, 0);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);  // the first call of this version
    engine::Clock::SetVirtual(1'800'000'000'000LL + 6 * 86'400'000LL, 0);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 4);
    EXPECT_EQ(Common::GetRunCount(), 2);
    EXPECT_FALSE(Common::GetKeyForFirstRun("KEY_TIP"));

    // Only the reported version changes here. The count, the first-run flag and the day start
    // afresh because their keys under 1.1.0 do not exist yet.
    Version("1.1.0");
    EXPECT_EQ(Common::GetRunCount(), 0);
    EXPECT_TRUE(Common::GetKeyForFirstRun("KEY_TIP"));
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    Common::SetRunCount();
    EXPECT_EQ(Common::GetRunCount(), 1);
    // The old version's count is still stored under its own key, untouched by the new one.
    EXPECT_EQ(Preferences::GetInt("key_app_run_count_1.0.0"), 2);
}

TEST_F(CommonTest, PrivacyFinishReachesTheBridgeOncePerProcess) {
    // Objects live in the one engine of the process, so it is emptied before and after; otherwise
    // a scene object from another test could take part.
    engine::Engine::Get().Reset();
    // The scene object must exist before the call, as it is what gets told and what receives the
    // purchase component.
    auto* root = engine::GameObject::Create("AppScene")->AddComponent<AppSceneBase>();
    Common::OnPrivacyFinish();
    Common::OnPrivacyFinish();
    EXPECT_EQ(host().CallsOf("CommonUtils", "OnPrivacyFinish").size(), 1u);
    EXPECT_EQ(root->privacyFinishCount, 1);
    // One component after two calls: the second call does not add another.
    EXPECT_EQ(root->gameObject()->GetComponents<IAPCommon>().size(), 1u);
    engine::Engine::Get().Reset();
}

TEST_F(CommonTest, MiniProgramBuildsMakeNoJavaCall) {
    Platform2::isMiniProgram = true;
    EXPECT_EQ(Common::GetAppPackage(), "com.vantor.ig");
    EXPECT_EQ(Common::GetAppVersion(), "1.0.0");
    EXPECT_EQ(Common::GetCachePath(), "GetCachePathIG");
    Common::OnPrivacyFinish();
    Common::SetIpInChina(true);
    Common::CleanCache();
    // The log covers the six calls above and also the set-up, so not even a version lookup may
    // have gone to Java.
    EXPECT_TRUE(host().calls().empty());
}

TEST_F(CommonTest, BridgeAnswersAndFailures) {
    host().SetAnswer(kUtils, "getAppName", "Tile Match");
    host().SetAnswer("com.vantor.common.ScreenUtil", "getBottomNavigationBarHeight", "96");
    EXPECT_EQ(Common::GetAppName(), "Tile Match");
    // Java answers in text; the bridge call turns "96" into the number.
    EXPECT_EQ(Common::GetHeightSystemHomeBar(), 96);
    Common::SetOrientation(1);
    Common::HostStartUpFinish();
    // Arguments are recorded as text as well, so the orientation 1 shows up as "1".
    EXPECT_EQ(host().CallsOf("CommonUtils", "setOrientation").at(0).args, std::vector<std::string>{"1"});
    EXPECT_EQ(host().CallsOf("MainActivity", "hostStartUpFinish").size(), 1u);

    // A Java exception does not travel on into the caller: it gets an empty string, and the
    // exception text goes to the error log.
    host().SetFailure(kUtils, "getPackage", "java.lang.RuntimeException: gone");
    EXPECT_EQ(Common::GetAppPackage(), "");
    EXPECT_TRUE(ErrorContains("java.lang.RuntimeException: gone"));
    // Checked after the failed call, so the error path has to release its handles just as the
    // normal path does.
    EXPECT_EQ(host().openHandles(), 0);

    // The cache folder is made by the question itself.
    std::string cache = Common::GetCachePath();
    EXPECT_EQ(cache, cacheRoot.string() + "/AppCache");
    EXPECT_TRUE(fs::is_directory(cache));
    host().SetAnswer(kUtils, "getCachePath", "");
    EXPECT_EQ(Common::GetCachePath(), "");
    // An empty answer must stay empty. Joining the folder name to it would point at the root of
    // the file system.
    EXPECT_FALSE(fs::exists("/AppCache"));
}

TEST_F(CommonTest, CleanCacheDeletesOnlyPlainFilesBelowTheAppsCacheRoot) {
    fs::path cache = cacheRoot / "AppCache";
    fs::path outside = root / "outside";
    // The cache holds one entry of each kind: plain files, a subfolder with a file, a link to a
    // file and a link to a folder. Only the two plain files directly inside may go.
    WriteFile(cache / "answer1", "x");
    WriteFile(cache / "answer2.json", "y");
    WriteFile(cache / "sub" / "kept", "z");
    WriteFile(outside / "precious", "p");
    fs::create_symlink(outside / "precious", cache / "link_to_file");
    fs::create_directory_symlink(outside, cache / "link_to_dir");
    Common::CleanCache();
    EXPECT_FALSE(fs::exists(cache / "answer1"));
    EXPECT_FALSE(fs::exists(cache / "answer2.json"));
    EXPECT_TRUE(fs::exists(cache / "sub" / "kept"));
    // Asks about the link itself; exists would follow it and test the target, which has its own
    // check below.
    EXPECT_TRUE(fs::is_symlink(cache / "link_to_file"));
    EXPECT_TRUE(fs::exists(outside / "precious"));

    // Folders that are not below the cache root, or are reached through a
    // link, are refused whole.
    struct Case {
        std::string answer;
        fs::path victim;
    };
    fs::create_directories(cacheRoot / "linked");
    fs::create_directory_symlink(outside, cacheRoot / "linked" / "AppCache");
    // The third answer begins with the cache root as text and leaves it through "..", so comparing
    // prefixes alone would let it pass. The fourth does lie below the root, but its AppCache is a
    // link that leads outside.
    const Case cases[] = {
        {outside.string(), outside / "AppCache" / "f"},
        {"relative/dir", fs::path("relative/dir/AppCache/f")},
        {cacheRoot.string() + "/../outside", outside / "AppCache" / "g"},
        {(cacheRoot / "linked").string(), outside / "precious"},
    };
    for (auto& c : cases) {
        if (c.victim.is_absolute()) WriteFile(c.victim, "v");
        host().SetAnswer(kUtils, "getCachePath", c.answer);
        // Cleared for each row, so that the refusal found below belongs to this answer and not to
        // an earlier one.
        errors.clear();
        Common::CleanCache();
        if (c.victim.is_absolute()) {
            EXPECT_TRUE(fs::exists(c.victim)) << c.answer;
        }
        EXPECT_TRUE(ErrorContains("CleanCache refused")) << c.answer;
    }
    std::error_code ec;
    fs::remove_all("relative", ec);
    // An empty answer means there is nothing to clean. It is passed over silently, unlike the
    // refusals above.
    host().SetAnswer(kUtils, "getCachePath", "");
    errors.clear();
    Common::CleanCache();
    EXPECT_TRUE(errors.empty());
}

TEST_F(CommonTest, TextsNumbersAndPicks) {
    // Channels missing from the text become 0 and alpha becomes 1.
    engine::Color c = Common::RGBString2ColorA("255,128");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 127 and 0.999 * 255 = 254.7 gives
    // 254. Alpha is left out.
    EXPECT_EQ(Common::Color2RGBString({1, 0.5f, 0.999f, 0.2f}), "255,127,254");
    EXPECT_FLOAT_EQ(Common::String2Float(" 2.5 "), 2.5f);
    // The whole text has to be a finite number apart from spaces around it; a valid start such as
    // 2.5 is not enough.
    EXPECT_FLOAT_EQ(Common::String2Float("2.5x"), 0);
    EXPECT_FLOAT_EQ(Common::String2Float("nan"), 0);
    // A zero target side gives the neutral scale 1, not 0. In the next two lines the side ratios
    // are 200/100 = 2 and 50/50 = 1; best fit takes the smaller, max fit the larger.
    EXPECT_FLOAT_EQ(Common::GetBestFitScale(100, 50, 0, 10), 1);
    EXPECT_FLOAT_EQ(Common::GetBestFitScale(100, 50, 200, 50), 1);
    EXPECT_FLOAT_EQ(Common::GetMaxFitScale(100, 50, 200, 50), 2);

    engine::Random::InitState(3);
    const std::pair<int, int> picks[] = {{5, 3}, {5, 5}, {3, 7}, {0, 2}, {4, -1}};
    for (auto [size, n] : picks) {
        auto idx = Common::RandomIndex(size, n);
        // A request larger than the set gives the whole set, 7 of 3 gives 3 picks, and a negative
        // one gives none.
        EXPECT_EQ(idx.size(), static_cast<size_t>(std::clamp(n, 0, size))) << size << " of " << n;
        std::set<int> distinct(idx.begin(), idx.end());
        EXPECT_EQ(distinct.size(), idx.size());
        for (int i : idx) EXPECT_TRUE(i >= 0 && i < size);
    }
    std::string s = Common::RandomString("ab消c");
    // Compares the characters without their order but with their number. Decoding first shows that
    // the three-byte character was moved whole and not split into bytes.
    std::multiset<char32_t> got, want{U'a', U'b', U'消', U'c'};
    for (char32_t ch : engine::DecodeUtf8(s)) got.insert(ch);
    EXPECT_EQ(got, want);
}

// The first table has a name for the default channel, and that one wins over the plain APP_NAME
// before the cut. In the second table HD stands at the very start, where cutting would leave
// nothing, so the name stays whole.
TEST_F(CommonTest, AppNameForDisplayCutsBeforeHD) {
    Resource("ConfigData/language/language.csv",
             "KEY,CN,EN\nAPP_NAME,消消乐,Tiles\nAPP_NAME_xiaomi,消消乐HD,Tiles HD\n");
    EXPECT_EQ(Common::GetAppNameDisplay(), "消消乐");
    Resource("ConfigData/language/language.csv", "KEY,CN,EN\nAPP_NAME,HD Tiles,HD Tiles\n");
    // Language has already loaded the first table; without the reset the replaced file would not
    // be seen.
    Language::ResetMain();
    EXPECT_EQ(Common::GetAppNameDisplay(), "HD Tiles");
}

}  // namespace
