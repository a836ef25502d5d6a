#pragma once
// The launch chain, between privacy consent and the first real screen: waits
// for the store-version check while the store review is on, counts the run,
// starts statistics and the ad networks once the review is over, then hands
// over to build scene 1 (multi-scene mode, at most once per process) or runs
// the cloud-resource check and sets the download page or the navigation root
// as the root screen.
class AppVersion;

class AppPreLoad {
public:
    static AppPreLoad& main();

    AppVersion* appVersion = nullptr;
    bool isLoadGameScene = false;

    void Init() { isLoadGameScene = false; }
    void RunCheckApp();
    void OnLauncherApp();
    void OnAppVersionFinished(AppVersion* app);
    // The user is not ad-free.
    bool EnableAdVideo() const;
    void InitAd();
    void OnLauncherAppByScene();
    void OnCloudResCheckNeedShowFinish();

    // Times the launch proper ran and started statistics (diagnostics, tests;
    // the Android statistics bridge itself does nothing).
    int launchCount = 0;
    int statisticsInitCount = 0;
};
