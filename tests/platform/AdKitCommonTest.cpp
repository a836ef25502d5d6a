// The ad controller: gates, the reward video with its fallback and replies,
// interstitial spacing, the banner's reserved height.
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/AudioCache.h"
#include "foundation/AudioPlay.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/Device.h"
#include "foundation/Platform2.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"

namespace {

using engine::Engine;
using foundationtest::FoundationTest;
using Vantor::AdKit::AdInsert::AdInsert;

// The controller sits on an object named AdHost, and the tests play the Java side by sending
// messages to that name. What the controller asks of Java is read from the host's call log, and
// what it tells the game is collected in results.
class AdKitCommonTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Engine::Get().Reset();
        AdKitCommon::ResetMain();
        // These are static and outlive a test. A tick left from an earlier one would make the
        // spacing rule hold back the first interstitial, and -1 stands for no request yet.
        AdInsert::tickNow = AdInsert::tickPre = -1;
        engine::Preferences::DeleteAll();
        // The channel "xiaomi" shows its own source first.
        Resource("ConfigDataCommon/adconfig/cn/ad_config_priority_android.json",
                 R"({"priority_banner":[{"source":"xiaomi"},{"source":"gdt"}],
                     "priority_insert":[{"source":"xiaomi"},{"source":"gdt"}],
                     "priority_splash":[],"priority_splash_insert":[],"priority_native":[],
                     "priority_video":[{"source":"xiaomi"},{"source":"gdt"},{"source":"xiaomi"}]})");
        // This flag is itself a preference, so it has to be set after DeleteAll.
        Review(true);
        engine::Clock::SetVirtual(1'000'000'000'000);
        ad = engine::GameObject::Create("AdHost")->AddComponent<AdKitCommon>();
        // A draw of 0 passes the chance test at any rate, so interstitials here depend on the
        // other gates alone.
        ad->drawChance = [] { return 0; };
        // A video event appends two lines, one from this callback and one from
        // actionAdVideoFinish, in that order. The source text may be empty, which leaves a
        // trailing blank as in "video 2 ".
        ad->callbackAdVideoFinish = [this](int type, int status, const std::string& s) {
            results.push_back("video " + std::to_string(status) + " " + s);
        };
        ad->actionAdVideoFinish = [this](int a) { results.push_back("action " + std::to_string(a)); };
        ad->callbackFinish = [this](int type, int status, const std::string& s) {
            results.push_back("kind " + std::to_string(type) + " " + std::to_string(status) + " " + s);
        };
        Vantor::AdKit::AdConfig::AdConfig::main();  // its start-up calls are not under test here
        host().ClearCalls();
    }
    // The clock, the platform flags and the preferences belong to the whole process, so they are
    // put back here even when a test stops halfway.
    void TearDown() override {
        Engine::Get().Reset();
        AdKitCommon::ResetMain();
        engine::Clock::UseSystem();
        Platform2::isbyte = Platform2::isEditor = false;
        engine::Preferences::DeleteAll();
        FoundationTest::TearDown();
    }
    engine::DesktopJavaHost& host() { return *engine::DesktopJavaHost::Current(); }
    void Review(bool finished) { engine::Preferences::SetInt("app_check_finished2", finished ? 1 : 0); }
    // The clock counts milliseconds, so At(5) is 5000 past the start set in SetUp. Times are
    // measured from that start, not from the previous At.
    void At(int64_t seconds) { engine::Clock::SetVirtual(1'000'000'000'000 + seconds * 1000); }
    // The ad layer's calls since the last look, as "Class.method args".
    std::vector<std::string> AdCalls() {
        std::vector<std::string> out;
        for (auto& c : host().calls()) {
            // The match is on the full class name, so CommonAd and AdVideoCommon stay in while
            // classes such as CommonUtils are left out.
            if (c.className.find("Ad") == std::string::npos) continue;
            std::string row = c.className.substr(c.className.rfind('.') + 1) + "." + c.method;
            for (auto& a : c.args) row += " " + a;
            out.push_back(row);
        }
        // The whole log is emptied, including calls that were filtered out. Looking twice in a row
        // therefore gives an empty second list.
        host().ClearCalls();
        return out;
    }
    // The message goes by object name, and the check fails if nobody on AdHost takes it, so a
    // misspelt method cannot pass unnoticed.
    void Reply(const std::string& method, const std::string& text = "") {
        EXPECT_TRUE(Engine::Get().SendMessage("AdHost", method, text)) << method;
    }

    AdKitCommon* ad = nullptr;
    std::vector<std::string> results;
};

using Calls = std::vector<std::string>;

TEST_F(AdKitCommonTest, RewardVideoFallsBackThroughThePriorityListOnceEach) {
    ad->ShowAdVideo(false);
    // A fresh request makes three calls. A fallback makes two, without setType, and the sizes
    // checked in later tests count on this difference.
    EXPECT_EQ(AdCalls(), (Calls{"AdVideoCommon.setType 1", "AdVideoCommon.setAd xiaomi", "AdVideoCommon.show"}));
    Reply("AdVideoDidStart");
    EXPECT_EQ(results, (std::vector<std::string>{"video 2 ", "action 2"}));
    results.clear();
    Reply("AdVideoDidFail");
    // The failure of xiaomi is not reported, because the request is still alive with gdt. The game
    // hears of a failure once the sources have run out.
    EXPECT_EQ(AdCalls(), (Calls{"AdVideoCommon.setAd gdt", "AdVideoCommon.show"}));
    EXPECT_TRUE(results.empty());
    // The list names xiaomi again: it was tried, so the request ends.
    Reply("AdVideoDidFail");
    EXPECT_EQ(AdCalls(), Calls{});
    EXPECT_EQ(results, (std::vector<std::string>{"video 0 ", "action 0"}));
    // A new request starts at the main source's place again.
    results.clear();
    // The failed request has ended, so this one is not refused as still showing. The sources
    // already tried are forgotten too: gdt is taken again after xiaomi fails.
    ad->ShowAdVideo(false);
    EXPECT_EQ(AdCalls().size(), 3u);
    Reply("AdVideoDidFail");
    EXPECT_EQ(AdCalls(), (Calls{"AdVideoCommon.setAd gdt", "AdVideoCommon.show"}));
}

TEST_F(AdKitCommonTest, FinishedVideoIsReportedOnALaterFrameAndEndsTheShowing) {
    ad->ShowAdVideo(false);
    ad->ShowAdVideo(false);  // still showing: refused
    EXPECT_EQ(AdCalls().size(), 3u);
    EXPECT_TRUE(ad->isVideoShowing());
    Reply("AdVideoDidFinish");
    // The finish reply is queued and delivered while a frame runs, so nothing is reported until
    // the Step below.
    EXPECT_TRUE(results.empty());
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(results, (std::vector<std::string>{"video 1 advideo", "action 1"}));
    ad->ShowAdVideo(false);
    EXPECT_EQ(AdCalls().size(), 3u);
    // A video that never reports back stops holding later requests.
    At(AdKitCommon::kVideoShowingLimitSeconds + 1);
    ad->ShowAdVideo(false);
    EXPECT_EQ(AdCalls().size(), 3u);
}

TEST_F(AdKitCommonTest, AdFreeAndReviewHoldBackEveryAdButTheAndroidBanner) {
    struct Case {
        bool noad, review, always;
        bool video, insert, splash, banner;
    };
    // The always argument lifts both gates, but for the video alone: row four is ad-free and row
    // five is unreviewed, and both still show it. Row three has the review pending and lets the
    // banner through, while being ad-free in row two stops all four kinds.
    const Case cases[] = {
        {false, true, false, true, true, true, true},   {true, true, false, false, false, false, false},
        {false, false, false, false, false, false, true}, {true, true, true, true, false, false, false},
        {false, false, true, true, false, false, true},
    };
    for (auto& c : cases) {
        engine::Preferences::SetInt(Common::KEY_APP_NO_AD, c.noad ? 1 : 0);
        Review(c.review);
        // The rows run at the same clock time, so the spacing tick and the showing flag left by
        // one row would refuse the ads of the next.
        AdInsert::tickPre = -1;
        ad->hasShowAdVideo = false;
        host().ClearCalls();
        // AdCalls empties the log, so a call to made sees just what happened since the previous
        // one. The rfind at position 0 is a test for a prefix.
        auto made = [&](const char* cls) {
            for (auto& call : AdCalls())
                if (call.rfind(cls, 0) == 0) return true;
            return false;
        };
        std::string label = std::to_string(c.noad) + std::to_string(c.review) + std::to_string(c.always);
        ad->ShowAdVideo(c.always);
        EXPECT_EQ(made("AdVideoCommon"), c.video) << label;
        ad->InitAdInsert();
        ad->ShowAdInsert(100);
        EXPECT_EQ(made("AdInsertCommon"), c.insert) << label;
        ad->ShowAdSplash("gdt");
        EXPECT_EQ(made("AdSplashCommon"), c.splash) << label;
        ad->InitAdBanner();
        EXPECT_EQ(made("AdBannerCommon"), c.banner) << label;
    }
}

TEST_F(AdKitCommonTest, InterstitialsAreSpacedThirtySecondsFromTheLastRequest) {
    // The refused request at 20 restarts the wait, so 40 is 20 s after it and is refused too. 70
    // is exactly 30 s after 40 and shows. Measured from the last ad shown, 40 would have passed.
    const std::pair<int, bool> steps[] = {{0, true}, {20, false}, {40, false}, {70, true}};
    for (auto& [t, shows] : steps) {
        At(t);
        ad->ShowAdInsert(100);
        EXPECT_EQ(AdCalls() == Calls{"AdInsertCommon.adIndsert_show"}, shows) << t;
    }
    // The chance draw: rate 0 shows only on a draw of 0.
    At(200);
    ad->drawChance = [] { return 1; };
    ad->ShowAdInsert(0);
    EXPECT_EQ(AdCalls(), Calls{});
    // A failure shows the next source at once, without the spacing test.
    ad->InitAdInsert();
    EXPECT_EQ(AdCalls(), (Calls{"AdInsertCommon.adIndsert_setAd xiaomi"}));
    Reply("AdInsertDidFail");
    EXPECT_EQ(AdCalls(), (Calls{"AdInsertCommon.adIndsert_setAd gdt", "AdInsertCommon.adIndsert_show"}));
    // gdt was the last of the two sources, so this failure has nowhere to go and is reported with
    // status 0.
    Reply("AdInsertDidFail");
    EXPECT_EQ(results, (std::vector<std::string>{"kind 1 0 "}));
}

TEST_F(AdKitCommonTest, BannerReportReservesItsScaledHeightPlusTheHomeBar) {
    Reply("AdBannerDidReceiveAd", "320:50");
    // The report is "width:height" and the height is scaled by 1.25: 50 gives 62.5, kept as 62,
    // and the 100 further down gives 125.
    EXPECT_EQ(ad->heightAdScreen, 62.f + Device::heightSystemHomeBar());
    EXPECT_EQ(&AdKitCommon::main(), ad);
    EXPECT_EQ(results, (std::vector<std::string>{"kind 0 1 320:50"}));
    // Text that cannot be read counts as height 0 and replaces the earlier value, leaving the home
    // bar alone.
    Reply("AdBannerDidReceiveAd", "junk");
    EXPECT_EQ(ad->heightAdScreen, float(Device::heightSystemHomeBar()));
    ad->AdBannerCallbackHost("gdt", "AdDidFinish", 320, 100);
    EXPECT_EQ(ad->heightAdScreen, 125.f + Device::heightSystemHomeBar());
    // A click on a mobvista banner asks for an interstitial.
    host().ClearCalls();
    Reply("AdBannerDidClick", "mobvista");
    EXPECT_EQ(AdCalls(), (Calls{"AdInsertCommon.adIndsert_show"}));
}

TEST_F(AdKitCommonTest, VideoClocks) {
    // ShowAdVideoWithTime: within 20 s only byte builds stop.
    ad->ShowAdVideoWithTime(false);
    // Closing ends the showing. Without it the second request would be refused for that reason and
    // the time rule would not be reached.
    Reply("AdVideoDidClose");
    At(5);
    ad->ShowAdVideoWithTime(false);
    // Two requests of three calls each: 5 s apart is no obstacle in a build that is not a byte
    // build.
    EXPECT_EQ(AdCalls().size(), 6u);
    Reply("AdVideoDidClose");
    Platform2::isbyte = true;
    At(10);
    ad->ShowAdVideoWithTime(false);
    EXPECT_EQ(AdCalls(), Calls{});
    Platform2::isbyte = false;
    // ShowAdVideo2 with isTimeSkip keeps 30 s from the last request.
    AdVideoOption opt;
    opt.isTimeSkip = true;
    // 30 is refused and 40 goes through, although that is 10 s after the refusal. A refused video
    // does not restart the wait, unlike a refused interstitial.
    At(30);
    ad->ShowAdVideo2(opt);
    EXPECT_EQ(AdCalls(), Calls{});
    At(40);
    ad->ShowAdVideo2(opt);
    EXPECT_EQ(AdCalls().size(), 3u);
    // In the editor the action is called with 1 and nothing shows.
    Platform2::isEditor = true;
    int got = -1;
    opt.adVideoDidFinish = [&](int a) { got = a; };
    // The action runs inside the call, with no frame in between, and this holds even though the
    // video asked for at 40 has not reported back.
    ad->ShowAdVideo2(opt);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(AdCalls(), Calls{});
}

TEST_F(AdKitCommonTest, SplashShowMakesTwoJavaCallsAndBecomingAdFreeTellsTheAdLayer) {
    // These are the static facades, which reach Java without a request to the controller.
    Vantor::AdKit::AdSplash::AdSplash::ShowSplash("gdt");
    Vantor::AdKit::AdSplash::AdSplash::ShowAd();
    Vantor::AdKit::AdBanner::AdBanner::ShowAd(false);
    EXPECT_EQ(AdCalls(), (Calls{"AdSplashCommon.setAd gdt", "AdSplashCommon.show", "AdBannerCommon.adBanner_show false 0"}));
    Common::SetNoad(true);
    EXPECT_EQ(AdCalls(), (Calls{"CommonAd.SetNoAd"}));
    EXPECT_EQ(host().openHandles(), 0);
}

TEST_F(AdKitCommonTest, ScriptedRepliesReachTheControllerOnTheNextFrame) {
    // Every source fails, except that the second one finishes.
    host().SetReply("com.vantor.common.AdVideoCommon", "show", "AdHost", "AdVideoDidFail");
    ad->ShowAdVideo(false);
    // The failure for the first show is already queued, so changing the script now affects the
    // show made by the fallback and not the first one.
    host().SetReply("com.vantor.common.AdVideoCommon", "show", "AdHost", "AdVideoDidFinish");
    Engine::Get().Step(1.0f / 60);  // the failure: the fallback shows gdt
    EXPECT_EQ(AdCalls(), (Calls{"AdVideoCommon.setType 1", "AdVideoCommon.setAd xiaomi", "AdVideoCommon.show",
                                "AdVideoCommon.setAd gdt", "AdVideoCommon.show"}));
    Engine::Get().Step(1.0f / 60);  // the finish reply
    Engine::Get().Step(1.0f / 60);  // its queued report
    EXPECT_EQ(results, (std::vector<std::string>{"video 1 advideo", "action 1"}));
}

// On huawei, interstitials stay off while the day of use (1 on the first
// day) is at most adinsertNoadDay; other channels ignore the rule.
TEST_F(AdKitCommonTest, HuaweiDayRuleHoldsInterstitialsOnTheFirstDays) {
    struct Case {
        const char* channel;
        int noadDay, day;
        bool shows;
    };
    // day counts from 0 while the rule counts from 1. With noadDay 1, day 0 is day of use 1 and is
    // held, and day 1 is day of use 2 and shows. With noadDay 0 even the first day shows.
    const Case cases[] = {
        {"huawei", 1, 0, false}, {"huawei", 1, 1, true}, {"huawei", 0, 0, true}, {"xiaomi", 5, 0, true},
    };
    for (auto& c : cases) {
        host().SetAsset("GameData/common/channel.json", std::string("{\"channel_android\":\"") + c.channel + "\"}");
        Config::ResetMain();
        // This wipes the stored first day of the previous row together with the review flag, which
        // is why Review(true) has to follow it.
        engine::Preferences::DeleteAll();
        Review(true);
        At(0);
        Common::GetDayIndexOfUse();  // the first day starts now
        // The extra minute keeps the time clearly inside the wanted day.
        At(c.day * 86400 + 60);
        // Each row sets the clock back to the start, so a tick from the previous row could lie in
        // the future.
        AdInsert::tickPre = -1;
        ad->adinsertNoadDay = c.noadDay;
        host().ClearCalls();
        ad->InitAdInsert();
        ad->ShowAdInsert(100);
        bool shown = false;
        // InitAdInsert may add a setAd call of its own, so the show call is searched for and the
        // whole list is not compared.
        for (auto& call : AdCalls()) shown = shown || call == "AdInsertCommon.adIndsert_show";
        EXPECT_EQ(shown, c.shows) << c.channel << " noadDay " << c.noadDay << " day " << c.day + 1;
    }
}

TEST_F(AdKitCommonTest, StartedVideoPausesTheFrameworkSound) {
    namespace fs = std::filesystem;
    // Resources are read from the test's own root, so the real clip is copied there. The cache is
    // then cleared so that an earlier lookup without the file is not remembered.
    fs::path clip = root / "Resources/AppCommon/Audio/BtnClick.ogg";
    fs::create_directories(clip.parent_path());
    fs::copy_file(fs::path(TM_SOURCE_DIR) / "resources/Resources/AppCommon/Audio/BtnClick.ogg", clip);
    engine::Resources::ClearCache();
    auto* sound = ad->gameObject()->AddComponent<AudioPlay>();
    sound->audioSource->set_clip(AudioCache::main().Load("AppCommon/Audio/BtnClick"));
    sound->audioSource->Play();
    // If the clip did not play to begin with, the check below for silence would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(sound->audioSource->isPlaying());
    ad->ShowAdVideo(false);
    Reply("AdVideoDidStart");
    EXPECT_FALSE(sound->audioSource->isPlaying());
    // Paused, not stopped: the source keeps its place and can go on after the video.
    EXPECT_TRUE(sound->audioSource->isPaused());
    // The cache is shared between tests and would otherwise keep a clip that came from this test's
    // root.
    AudioCache::main().DestoryAllItem();
}

}  // namespace
