#pragma once
// The host object of the tile game's scenes, placed in build scene 1 with its
// child canvas "Canvas" (the host canvas). No scene root runs in those scenes,
// so the host does the root's start-up work for them: it survives every scene
// change, empties the cache, applies the first-run values and the language,
// attaches the framework's service components to its own object, waits for
// the store-review check, then attaches the purchase receiver and runs the
// splash step. Afterwards it is the tile game's door to the framework:
// reward videos, the side bar with a 16-second screen recording, sharing it,
// the end-of-game hook, the banners, the Back key with its exit alert, the
// no-ads purchase and its restore, and the host canvas with its size.
//
// `main` is the host that woke last; it reads null when none runs, and every
// operation that needs a running host returns quietly without one.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

class AppVersion;
class UIAdBanner;
class UIHomeSideBarVantorSDK;
class UIHomeCenterBarVantorSDK;
class UIViewAlert;
namespace engine {
class GameObject;
class Template;
}  // namespace engine

class VantorSDK : public UIView {
    ENGINE_COMPONENT(VantorSDK)
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";
    static constexpr const char* STR_KEYNAME_VIEWALERT_NOAD = "STR_KEYNAME_VIEWALERT_NOAD";
    static constexpr const char* kKeySideBar = "UIHomeSideBarVantorSDK";
    static constexpr const char* kKeyCenterBar = "UIHomeCenterBarVantorSDK";
    static constexpr const char* kKeyAppCenterOppo = "UIGameAppCenterOppo";
    static constexpr const char* kPrefabAdBanner = "Prefab/AdKit/Banner/UIAdBanner";
    static constexpr const char* kKeyAdBannerEditor = "KEY_AdBannerEditor";
    static constexpr int kRecordSeconds = 16;

    VantorSDK();
    ~VantorSDK() override;

    // The running host, or null.
    static VantorSDK* main();
    // Makes `host` the running host (each host does so when it wakes; a test
    // may name one it set up by hand, null for none).
    static void SetMain(VantorSDK* host);
    // Set on the host's first frame, never cleared.
    static inline bool isRun = false;
    // Returns from the background counted so far.
    static inline int runCount = 0;

    bool isVideoRecording = false, isVideoRecordFinish = false;
    engine::Ref<UIHomeSideBarVantorSDK> uiHomeSideBar;
    engine::Ref<UIHomeCenterBarVantorSDK> uiHomeCenterBar;
    std::shared_ptr<engine::Template> uiAdBannerPrefab;
    engine::Ref<UIAdBanner> uiAdBanner;
    std::unique_ptr<AppVersion> appVersion;
    // The host canvas: the child "Canvas" (or what the scene data names).
    engine::Ref<engine::GameObject> uiCanvas;

    // Diagnostics: launches run, splash steps run, banner drops and shares
    // asked for, end-of-game calls by result.
    int launchCount = 0, splashCount = 0, removeAdCount = 0, shareVideoCount = 0;
    int gameFinishWins = 0, gameFinishLosses = 0;

    // The scene root's canvas size when a root runs, else the size of the
    // running host's canvas rectangle, else 0 x 0.
    static engine::Vec2 sizeCanvas();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void VisitFields(engine::FieldVisitor& v) override;

    // Reward videos and other ads.
    void ShowAdVideo(bool isAlwasyShow);
    void ShowAdVideoWithTime(bool isAlwasyShow);
    void ShowAdInsert();
    void ShowAdSplash();
    void ShowAdVideoSplashFail();
    void ShowAdBanner();
    void OnAdKitCallBack(int type, int status, const std::string& str);

    // The house-ad banner: never on Android (see EnableUIAdBanner).
    static bool EnableUIAdBanner();
    void LoadUIAdBanner();
    void ShowUIAdBanner();
    void DestroyUIAdBanner();
    // After a no-ads purchase: closes and drops the house-ad banner.
    void OnRemoveAd();

    // Side bar, center bar, promotion button and recording.
    void LoadSideBar(bool isLeft);
    void LoadSideBarWithRecord(bool isLeft);
    void ShowSideBar();
    void HideSideBar();
    // A side bar under objParent (null on the 4399 web-game build, without
    // its template, or when the running host already made one). Needs no
    // running host: the framework's game screen loads its own.
    static UIHomeSideBarVantorSDK* LoadSideBarVantor(engine::GameObject* objParent);
    void LoadCenterBar();
    void SetCenterBarCallBackOnPlay(std::function<void()> callback);
    void ShowGameAppCenterOppo(int offsetY);
    void StartRecordVideo(std::function<void(const std::string&)> callBackFinish);
    void OnShareVideo();

    // The end-of-game hook of the win (true) and lose popups.
    void OnGameFinish(bool isSuccess);

    // Back key and exit.
    void OnAppExit();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);

    // No-ads purchase and restore (behind the parental gate on a children's build).
    void OnIAPRemoveAd();
    void OnIAPRemoveAdRestore();
    void DoBtnNoAdAlert();
    void DoBtnNoADIAP();
    void DoBtnRestoreIAP();

    void PlayMusicBg();
    void OnSwitchMusicBg(bool isOn);
    void PauseGame();
    void ResumeGame();

    // The store-review wait and the launch after it.
    void RunCheckApp();
    void OnLauncherApp();

    // The host canvas draws just above the active scene's camera-space root
    // canvas, through its camera, so that canvas's popups (on higher sorting
    // layers) stay above the side bar; with no such canvas it draws over
    // everything (the alerts) and the side bar hides until the next one.
    void FollowSceneCanvas();

private:
    void OnAppVersionFinished(AppVersion* app);
    std::string canvasScene_;
};
