#pragma once
// The app's ad controller, attached to the scene root's object. Screens ask it
// for banners, interstitials, splash ads and reward videos; it applies the
// gates (ad-free user, store review, the huawei day rule, chance), drives the
// ad-kind facades, takes the Java layer's replies as messages, falls back to
// the next configured source on failure, reserves the banner's height for the
// layout and reports results through the delegates.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

using OnAdKitFinishDelegate = std::function<void(int type, int status, const std::string& str)>;

struct AdVideoOption {
    bool isAlwasyShow = false;  // past the ad-free and review gates
    bool isTimeSkip = false;    // at most one request per 30 s
    std::function<void(int)> adVideoDidFinish;  // 0 failed, 1 finished, 2 started
};

class AdKitCommon : public engine::Component {
    ENGINE_COMPONENT(AdKitCommon)
public:
    enum AdType { BANNER = 0, INSERT = 1, NATIVE = 2, VIDEO = 3, Splash = 4 };
    enum AdStatus { FAIL = 0, SUCCESFULL = 1, START = 2, CLOSE = 3 };
    static constexpr int INSERT_NOAD_DAY = 1;
    static constexpr float BANNER_HEIGHT_SCALE = 1.25f;
    // A video that never reports back stops counting as showing after this.
    static constexpr int64_t kVideoShowingLimitSeconds = 120;

    // The first controller that woke; before one wakes (and after it has
    // gone) an idle one whose reserved heights are 0.
    static AdKitCommon& main();
    static bool hasMain();
    // Forgets the woken controller and zeroes the idle one (tests).
    static void ResetMain();

    bool enableBanner = true, enableInsert = true, enableSplash = true, enableVideo = true;
    bool hasShowAdVideo = false, isAdVideoFinish = false;
    float heightAdWorld = 0;   // world units, for 2D sprite elements
    float heightAdScreen = 0;  // pixels
    float heightAdCanvas = 0;  // canvas units, for UI elements
    int32_t adinsertNoadDay = 0;
    bool enableAutoShowInsert = false;
    float runningTime = 0, timeAutoShowInsert = 10;
    int64_t tickCur = -1, tickPre = -1;
    OnAdKitFinishDelegate callbackFinish, callbackAdVideoFinish;
    std::function<void(int)> actionAdVideoFinish;
    // Draws the interstitial chance, 0 to 99 (tests replace it).
    std::function<int()> drawChance;

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void PreInit() {}
    void InitAdBanner();
    void ShowAdBanner(bool isShow);
    void AdBannerSetScreenOffsetY(float y);
    void InitAdInsert();
    void ShowAdInsert(int rate);
    void ShowAdInsertWithStep(int step, bool isAlwasy);
    void AutoShowAdInsert(bool enable) { enableAutoShowInsert = enable; }
    void InitAdVideo(bool isAlwasyShow);
    void InitAdVideoWithSource(const std::string& source);
    void ShowAdVideo(bool isAlwasyShow);
    void ShowAdVideo2(const AdVideoOption& option);
    void ShowAdVideoWithTime(bool isAlwasyShow);
    void ShowAdVideoWithSource(const std::string& source);
    void ShowAdSplash(const std::string& source);
    void ShowAdNativeSplash(const std::string& source);
    // The region step: with no region lookup in this build it reads the
    // mainland answer and keeps interstitials on from the first day.
    void GetIPInfo();

    // Replies of the Java layer.
    void AdBannerDidReceiveAd(const std::string& str);
    void AdBannerDidReceiveAdFail(const std::string& str);
    void AdBannerDidClick(const std::string& str);
    void AdInsertDidFail(const std::string& str);
    void AdVideoDidStart(const std::string& str);
    void AdVideoDidFinish(const std::string& str);
    void AdVideoDidFail(const std::string& str);
    void AdVideoDidClose(const std::string& str);
    void AdBannerCallbackHost(const std::string& source, const std::string& method, int w, int h);
    void AdInsertCallbackHost(const std::string& source, const std::string& method);
    void AdVideoCallbackHost(const std::string& source, const std::string& method);

    // Whether a video request is out and has not finished, failed or closed.
    bool isVideoShowing() const;

private:
    void ReportFinish(int type, int status, const std::string& str);
    void ReportVideo(int status, const std::string& str, int action);
    bool VideoGuardRefuses();
    bool HuaweiDayHoldsInsert() const;
    // Video sources tried in the current request: each at most once.
    std::vector<std::string> videoTried_;
    int64_t videoShownAt_ = -1;
};
