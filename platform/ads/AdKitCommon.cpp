/*
 * Decides whether an ad may be requested, hands the request to the facades and handles the
 * replies. Requests pass gates such as the ad-free flag, the finished app check and day limits.
 * Replies arrive as messages registered in Awake or through the CallbackHost methods, and end in
 * the finish callbacks. A failed banner, interstitial or video moves to the next source of the
 * priority list, and failure is reported once that list runs out. hasShowAdVideo, videoShownAt_
 * and videoTried_ together describe the current video request and must change together.
 */
#include "platform/ads/AdKitCommon.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/render/Screen.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AppString.h"
#include "foundation/AudioPlay.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataAd.h"
#include "foundation/Debuger.h"
#include "foundation/Device.h"
#include "foundation/MusicBgPlay.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"
#include "screens/game/GameManager.h"
#include "screens/level/LevelManager.h"
#include "screens/game/Timer.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdInsertPlatformWrapper.h"

ENGINE_REGISTER_COMPONENT(AdKitCommon);

using namespace Vantor::AdKit;

namespace {
AdKitCommon* g_main = nullptr;

// Stand-by object for main() while no controller is awake, so callers always get a valid
// reference. Its Awake is not run here, so it registers no messages; hasMain tells the two cases
// apart.
AdKitCommon& Idle() {
    static AdKitCommon idle;
    return idle;
}

bool ReviewFinished() { return AppVersion::appCheckHasFinished(); }
bool AdFree() { return Common::noad(); }
// Leading digits are enough: "50px" gives 50. Text without a number or a value beyond int makes
// stoi throw and gives 0.
int ParseInt(const std::string& s) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        return v;
    } catch (...) {
        return 0;
    }
}
}  // namespace

AdKitCommon& AdKitCommon::main() { return g_main ? *g_main : Idle(); }
bool AdKitCommon::hasMain() { return g_main != nullptr; }
void AdKitCommon::ResetMain() {
    g_main = nullptr;
    // The stand-by object can hold banner heights too, because AdBannerDidReceiveAd writes through
    // main(); they would otherwise outlast the reset.
    Idle().heightAdWorld = Idle().heightAdScreen = Idle().heightAdCanvas = 0;
}

void AdKitCommon::Awake() {
    // The first controller awake stays the main one; a later one still registers its own messages
    // but does not replace it.
    if (!g_main) g_main = this;
    hasShowAdVideo = isAdVideoFinish = enableAutoShowInsert = false;
    // Minus one means "no earlier video request", which lets the first one pass the spacing tests.
    tickCur = tickPre = -1;
    runningTime = 0;
    const std::pair<const char*, void (AdKitCommon::*)(const std::string&)> replies[] = {
        {"AdBannerDidReceiveAd", &AdKitCommon::AdBannerDidReceiveAd},
        {"AdBannerDidReceiveAdFail", &AdKitCommon::AdBannerDidReceiveAdFail},
        {"AdBannerDidClick", &AdKitCommon::AdBannerDidClick},
        {"AdInsertDidFail", &AdKitCommon::AdInsertDidFail},
        {"AdVideoDidStart", &AdKitCommon::AdVideoDidStart},
        {"AdVideoDidFinish", &AdKitCommon::AdVideoDidFinish},
        {"AdVideoDidFail", &AdKitCommon::AdVideoDidFail},
        {"AdVideoDidClose", &AdKitCommon::AdVideoDidClose},
    };
    // Each handler captures its own copy of the member pointer, so it stays valid after the local
    // table is gone.
    for (auto& [name, fn] : replies) RegisterMessage(name, [this, fn](const std::string& s) { (this->*fn)(s); });
    RegisterMessage("AdInsertWillShow", [this](const std::string&) { ReportFinish(INSERT, START, ""); });
    RegisterMessage("AdInsertDidClose", [this](const std::string&) { ReportFinish(INSERT, CLOSE, ""); });
    RegisterMessage("AdSplashDidFail", [this](const std::string& s) {
        Debuger::Log("AdSplashDidFail adsource=" + s);
        ReportFinish(Splash, FAIL, s);
    });
    RegisterMessage("AdNativeDidFail", [this](const std::string& s) {
        Debuger::Log("AdNativeDidFail adsource=" + s);
        ReportFinish(NATIVE, FAIL, s);
    });
    // These messages need no reaction; empty handlers keep them registered.
    for (const char* quiet : {"AdSplashWillShow", "AdSplashDidClose", "AdNativeDidLoad"})
        RegisterMessage(quiet, [](const std::string&) {});
}

void AdKitCommon::VisitFields(engine::FieldVisitor& v) {
    v("enableBanner", enableBanner);
    v("enableInsert", enableInsert);
    v("enableSplash", enableSplash);
    v("enableVideo", enableVideo);
    v("hasShowAdVideo", hasShowAdVideo);
    v("heightAdWorld", heightAdWorld);
    v("heightAdScreen", heightAdScreen);
    v("heightAdCanvas", heightAdCanvas);
    v("adinsertNoadDay", adinsertNoadDay);
    v("timeAutoShowInsert", timeAutoShowInsert);
}

void AdKitCommon::OnDestroy() {
    // A secondary controller going away must not clear the main one.
    if (g_main == this) g_main = nullptr;
}

// Awake turns the automatic show off, so it has to be enabled after that. The timer restarts even
// if ShowAdInsert refuses. With an interval under 30 seconds each request restarts the facade's
// spacing clock, so after the first ad the following ones would be held back.
void AdKitCommon::Update() {
    if (!enableAutoShowInsert) return;
    runningTime += engine::Time::deltaTime();
    if (runningTime > timeAutoShowInsert) {
        runningTime = 0;
        ShowAdInsert(100);
    }
}

void AdKitCommon::ReportFinish(int type, int status, const std::string& str) {
    if (callbackFinish) callbackFinish(type, status, str);
}

// The action codes used in this class are 1 for finished, 0 for failed and 2 for started. Either
// receiver may be unset.
void AdKitCommon::ReportVideo(int status, const std::string& str, int action) {
    if (callbackAdVideoFinish) callbackAdVideoFinish(VIDEO, status, str);
    if (actionAdVideoFinish) actionAdVideoFinish(action);
}

// ---- banner ----

void AdKitCommon::InitAdBanner() {
    Debuger::Log(std::string("AdBanner enableBanner=") + (enableBanner ? "true" : "false"));
    if (!enableBanner || AdFree()) return;
    // Only iOS waits for the app check here; interstitials wait for it on every platform.
    if (Platform2::isiOS && !ReviewFinished()) return;
    AdBanner::AdBanner::SetScreenSize(engine::Screen::width(), engine::Screen::height());
    AdBanner::AdBanner::SetScreenOffset(0, Device::heightSystemHomeBar());
    std::string source = DataAd::main().mainSource();
    Debuger::Log("AdBanner:InitAd source=" + source);
    // Loading also sets the banner's fallback position, so a failure reply continues after this
    // source.
    AdBanner::AdBanner::InitAd(source);
    AdBanner::AdBanner::ShowAd(true);
}

void AdKitCommon::ShowAdBanner(bool isShow) {
    // The ad-free flag is not consulted, so a visible banner can still be hidden once ads are
    // turned off.
    if (enableBanner) AdBanner::AdBanner::ShowAd(isShow);
}

void AdKitCommon::AdBannerSetScreenOffsetY(float y) { AdBanner::AdBanner::SetScreenOffset(0, static_cast<int>(y)); }

// Expects "width:height", for example "640:100". Without a colon the whole text is read as the
// width and the height becomes 0, leaving just the home bar in the reserved space.
void AdKitCommon::AdBannerDidReceiveAd(const std::string& str) {
    size_t colon = str.find(':');
    int w = ParseInt(str.substr(0, colon));
    int h = colon == std::string::npos ? 0 : ParseInt(str.substr(colon + 1));
    h = static_cast<int>(h * BANNER_HEIGHT_SCALE);
    Debuger::Log("AdBannerDidReceiveAd::w=" + std::to_string(w) + " h=" + std::to_string(h));
    // Heights go to the main controller, since that is where main() sends readers, even if another
    // controller received the reply.
    AdKitCommon& m = main();
    m.heightAdScreen = static_cast<float>(h + Device::heightSystemHomeBar());
    engine::Camera* cam = Common::GetMainCamera();
    // The world height needs a camera and the canvas height a scene root; whichever is missing
    // gives 0 while the screen height stays usable.
    m.heightAdWorld = cam ? Common::ScreenToWorldHeight(*cam, m.heightAdScreen) : 0.f;
    AppSceneBase* root = AppSceneBase::main();
    m.heightAdCanvas = root ? Common::ScreenToCanvasHeigt(root->sizeCanvas, m.heightAdScreen) : 0.f;
    ReportFinish(BANNER, SUCCESFULL, str);
    // Layout comes last so that it runs with the new heights in place.
    if (root) root->LayOut();
}

void AdKitCommon::AdBannerDidReceiveAdFail(const std::string&) {
    auto next = AdConfig::AdConfig::main().GetNextPriority(AdConfigParser::SOURCE_TYPE_BANNER);
    // Reported only when no source is left; earlier failures stay invisible to the callback.
    if (!next) return ReportFinish(BANNER, FAIL, "");
    Debuger::Log("AdBannerDidReceiveAdFail AdBanner:InitAd source=" + next->source);
    AdBanner::AdBanner::InitAd(next->source);
    AdBanner::AdBanner::ShowAd(true);
}

void AdKitCommon::AdBannerDidClick(const std::string& str) {
    Debuger::Log("AdBannerDidClick adsource=" + str);
    if (str == "mobvista") ShowAdInsert(100);
}

// ---- interstitial ----

bool AdKitCommon::HuaweiDayHoldsInsert() const {
    // The limit is inclusive: with adinsertNoadDay at 3, day index 3 is still held back and 4 is
    // the first to pass.
    return Config::main().channel() == "huawei" && Common::GetDayIndexOfUse() <= adinsertNoadDay;
}

void AdKitCommon::InitAdInsert() {
    if (AdFree() || !enableInsert) return;
    if (HuaweiDayHoldsInsert()) return;
    if (!ReviewFinished()) return;
    AdInsert::AdInsert::SetObjectInfo(gameObject() ? gameObject()->name() : std::string());
    AdInsert::AdInsert::InitAd(DataAd::main().mainSourceInsert());
}

// The numbered log entries show how far a request came: if "2" is the last one, the ad-free flag
// stopped it. Passing all gates is still no guarantee, as the facade applies its 30-second
// spacing.
void AdKitCommon::ShowAdInsert(int rate) {
    std::string log = "AdInsert:AdKitCommon ShowAdInsert";
    Debuger::Log(log);
    if (!enableInsert) return;
    Debuger::Log(log + " 1");
    if (!ReviewFinished()) return;
    Debuger::Log(log + " 2");
    if (AdFree()) return;
    Debuger::Log(log + " 3");
    if (Platform2::isAndroid && HuaweiDayHoldsInsert()) return;
    Debuger::Log(log + " 4");
    int draw = drawChance ? drawChance() : engine::Random::Range(0, 100);
    // The comparison includes equality: with rate 30, a draw of 30 shows and 31 does not.
    // drawChance, when set, replaces the random draw and makes the outcome predictable.
    if (draw <= rate) AdInsert::AdInsert::ShowAd();
}

void AdKitCommon::ShowAdInsertWithStep(int step, bool isAlwasy) {
    auto& game = Vantor::Game::GameManager::main();
    game.isShowGameAdInsert = false;
    int level = Vantor::Game::LevelManager::main().gameLevel;
    // Small, zero and negative steps become 1, which also avoids a division by zero in the
    // remainder. With step 3, levels 3, 6 and 9 qualify; level 0 needs isAlwasy.
    if (step < 2) step = 1;
    if (isAlwasy || (level != 0 && level % step == 0)) {
        InitAdInsert();
        ShowAdInsert(100);
        // Records that an interstitial was requested, not that one appeared; the gates inside
        // ShowAdInsert may have refused it.
        game.isShowGameAdInsert = true;
    }
}

void AdKitCommon::AdInsertDidFail(const std::string&) {
    auto next = AdConfig::AdConfig::main().GetNextPriority(AdConfigParser::SOURCE_TYPE_INSERT);
    if (!next) return ReportFinish(INSERT, FAIL, "");
    AdInsert::AdInsert::InitAd(next->source);
    // The request that failed has just restarted the facade's clock, so going through the facade
    // would usually refuse this show. The bridge call leaves that clock unchanged.
    AdInsert::PlatformWrapper::platform()->ShowAd();  // no spacing test on a fallback
}

// ---- reward video ----

bool AdKitCommon::isVideoShowing() const {
    if (!hasShowAdVideo) return false;
    // The flag expires after the limit, so a lost finish or close reply cannot block videos for
    // good. Without a recorded start time the flag counts with no limit.
    return videoShownAt_ < 0 || Vantor::Game::Timer::main().curTimeSecond() - videoShownAt_ < kVideoShowingLimitSeconds;
}

// A false result also claims the video slot: it sets the flag, stamps the time and empties the
// tried list. Call it after the other gates, or a refused request would hold the slot, and before
// InitAdVideo, whose source must remain in the list.
bool AdKitCommon::VideoGuardRefuses() {
    if (isVideoShowing()) {
        Debuger::Log("ShowAdVideo hasShowAdVideo true");
        return true;
    }
    hasShowAdVideo = true;
    videoShownAt_ = Vantor::Game::Timer::main().curTimeSecond();
    videoTried_.clear();
    return false;
}

void AdKitCommon::InitAdVideo(bool isAlwasyShow) {
    if (!isAlwasyShow) {
        if (AdFree()) return;
        if (!ReviewFinished()) return Debuger::Log("AdVideo InitAdVideo appCheckHasFinished=false");
    }
    if (Platform2::isMiniProgram) {
        AdVideo::AdVideo::main().SetCallBack([this](bool isComplete) {
            Debuger::Log(std::string("AdVideo Finished isComplete =") + (isComplete ? "true" : "false"));
            if (callbackAdVideoFinish) callbackAdVideoFinish(VIDEO, isComplete ? SUCCESFULL : FAIL, "");
        });
    }
    AdVideo::AdVideo::main().SetType(AdVideo::AdVideo::ADVIDEO_TYPE_REWARD);
    std::string source = DataAd::main().mainSourceVideo();
    Debuger::Log("InitAdVideo AdVideo.InitAd =" + source);
    // Noted as tried so that AdVideoDidFail does not choose it again in this request.
    videoTried_.push_back(source);
    AdVideo::AdVideo::main().InitAd(source);
}

void AdKitCommon::InitAdVideoWithSource(const std::string& source) {
    AdVideo::AdVideo::main().SetType(AdVideo::AdVideo::ADVIDEO_TYPE_REWARD);
    Debuger::Log("InitAdVideoWithSource AdVideo.InitAd =" + source);
    videoTried_.push_back(source);
    AdVideo::AdVideo::main().InitAd(source);
}

void AdKitCommon::ShowAdVideo(bool isAlwasyShow) {
    Debuger::Log(std::string("AdVideo ShowAdVideo enter isAlwasyShow=") + (isAlwasyShow ? "true" : "false"));
    if (!isAlwasyShow) {
        if (AdFree()) return;
        if (!ReviewFinished()) return Debuger::Log("AdVideo ShowAdVideo appCheckHasFinished=false");
    }
    if (VideoGuardRefuses()) return;
    InitAdVideo(isAlwasyShow);
    AdVideo::AdVideo::main().ShowAd();
}

void AdKitCommon::ShowAdVideoWithSource(const std::string& source) {
    // There is no parameter to bypass these gates here, unlike in ShowAdVideo.
    if (AdFree() || !ReviewFinished()) return;
    if (VideoGuardRefuses()) return;
    InitAdVideoWithSource(source);
    AdVideo::AdVideo::main().ShowAd();
}

void AdKitCommon::ShowAdVideo2(const AdVideoOption& option) {
    // Replaced before any test, so even a request refused below drops the previous receiver; an
    // empty option clears it.
    actionAdVideoFinish = option.adVideoDidFinish;
    if (Platform2::isEditor) {
        // The editor shows no ad and reports a finished video at once, which lets the reward path
        // run there.
        if (actionAdVideoFinish) actionAdVideoFinish(1);
        return;
    }
    tickCur = Vantor::Game::Timer::main().curTimeSecond();
    // tickPre moves only when a request gets past this test. After one at 100 seconds, 120 is
    // refused and 130 passes, because the refusal did not restart the wait. ShowAdVideoWithTime
    // uses the same two fields.
    if (option.isTimeSkip && tickPre >= 0 && tickCur - tickPre < 30) {
        Debuger::Log("AdVideo ShowAdVideoWithTime time too quick");
        return;
    }
    ShowAdVideo(option.isAlwasyShow);
    tickPre = tickCur;
}

void AdKitCommon::ShowAdVideoWithTime(bool isAlwasyShow) {
    tickCur = Vantor::Game::Timer::main().curTimeSecond();
    if (tickPre >= 0 && tickCur - tickPre < 20) {
        Debuger::Log("AdVideo ShowAdVideoWithTime time too quick");
        // Being too quick stops the request only in these builds; elsewhere it is logged and the
        // video is still requested.
        if (Platform2::isbyte) return;
    }
    ShowAdVideo(isAlwasyShow);
    tickPre = tickCur;
}

void AdKitCommon::AdVideoDidStart(const std::string&) {
    if (AudioPlay* audio = AudioPlay::main()) audio->Pause();
    if (callbackAdVideoFinish) callbackAdVideoFinish(VIDEO, START, "");
    if (actionAdVideoFinish) actionAdVideoFinish(2);
}

void AdKitCommon::AdVideoDidFinish(const std::string&) {
    // Frees the slot immediately, while music and callbacks wait for the main thread.
    hasShowAdVideo = false;
    // Captured along with this so that the posted task can test whether the controller still
    // exists before touching any member.
    engine::Ref<engine::Object> self(this);
    engine::MainThread::Post([this, self] {
        if (!self) return;  // the controller went before the finish arrived
        if (Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC))
            if (MusicBgPlay* music = MusicBgPlay::main()) music->PlayMusicBg();
        ReportVideo(SUCCESFULL, "advideo", 1);
    });
}

// Video fallback, in one request. With the list a, b, a, c and a failed first, b is loaded next;
// if b fails, the second a is passed over and c follows. Loading a again would set the position
// back to its first entry and repeat the cycle.
void AdKitCommon::AdVideoDidFail(const std::string&) {
    auto& config = AdConfig::AdConfig::main();
    for (;;) {
        auto next = config.GetNextPriority(AdConfigParser::SOURCE_TYPE_VIDEO);
        if (!next) break;
        // A source already tried in this request is passed over, so a list
        // that names a source twice cannot go round for ever.
        if (std::find(videoTried_.begin(), videoTried_.end(), next->source) != videoTried_.end()) continue;
        videoTried_.push_back(next->source);
        AdVideo::AdVideo::main().InitAd(next->source);
        AdVideo::AdVideo::main().ShowAd();
        return;
    }
    // The slot stays claimed through all fallbacks and is released only here, when no source
    // remains.
    hasShowAdVideo = false;
    ReportVideo(FAIL, "", 0);
}

// Closing frees the slot without a report; the result comes from the finish or fail reply.
void AdKitCommon::AdVideoDidClose(const std::string&) { hasShowAdVideo = false; }

void AdKitCommon::AdBannerCallbackHost(const std::string& source, const std::string& method, int w, int h) {
    Debuger::Log("AdBannerCallbackHost method=" + method + " w=" + std::to_string(w) + " h=" + std::to_string(h));
    // Rebuilds the "width:height" text so both reply routes share one parser.
    if (method == "AdDidFinish") AdBannerDidReceiveAd(std::to_string(w) + ":" + std::to_string(h));
    else if (method == "AdDidFail") AdBannerDidReceiveAdFail(source);
}

void AdKitCommon::AdInsertCallbackHost(const std::string& source, const std::string& method) {
    // For interstitials "AdDidFinish" is reported as START, the same as the AdInsertWillShow
    // message.
    if (method == "AdDidFinish") ReportFinish(INSERT, START, "");
    else if (method == "AdDidFail") AdInsertDidFail(source);
    else if (method == "AdDidClose") ReportFinish(INSERT, CLOSE, "");
}

void AdKitCommon::AdVideoCallbackHost(const std::string& source, const std::string& method) {
    if (method == "AdDidFinish") AdVideoDidFinish(source);
    else if (method == "AdDidFail") AdVideoDidFail(source);
}

// ---- splash, native ----

void AdKitCommon::ShowAdSplash(const std::string& source) {
    if (ReviewFinished() && !AdFree()) AdSplash::AdSplash::ShowSplash(source);
}

void AdKitCommon::ShowAdNativeSplash(const std::string& source) {
    if (!ReviewFinished() || AdFree()) return;
    // Inclusive like the interstitial limit, but it applies to every Android channel and takes its
    // day count from the configuration.
    if (Platform2::isAndroid && Common::GetDayIndexOfUse() <= Config::main().NO_AD_DAY()) return;
    AdNative::AdNative::ShowSplash(source);
}

void AdKitCommon::GetIPInfo() {
    Debuger::Log("IPInfo GetIPInfo start");
    Debuger::Log("IPInfo GetIPInfo   0");
    Debuger::Log("IPInfo GetIPInfo   1");
    adinsertNoadDay = 0;
    Debuger::Log("IPInfo GetIPInfo   2");
    Debuger::Log("IPInfo GetIPInfo adinsertNoadDay =" + std::to_string(adinsertNoadDay));
}
