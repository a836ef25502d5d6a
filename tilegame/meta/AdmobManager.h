#pragma once
// The tile game's ad hook (static `instance`, kept across scenes). No ad
// network is connected in this build, and the hook keeps the contract the
// popups rely on:
// - ShowRewardAd_CallBack grants the reward at once: the callback runs with
//   SUCCESS before the call returns.
// - isRewardAds_Avaiable is always true.
// - isInterstititalAds_Avaiable is false (ads removed, a reward within 30 s,
//   or no interstitial closed within the last 45 s; without a network none
//   ever closes), so callers go on at once.
// - ShowInterstitialAd_CallBack, should a caller ask anyway, answers FAIL at
//   once: nothing can be shown, and a caller left waiting would never go on.
// Every callback runs at most once per request. The first hook to wake stays;
// a later one (its scene entered again) removes itself.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdmobManager : public engine::Component {
    ENGINE_COMPONENT(AdmobManager)
public:
    enum class ADS_CALLBACK_STATE { SUCCESS = 0, FAIL = 1 };
    using AdCallback = std::function<void(ADS_CALLBACK_STATE)>;

    static constexpr int64_t TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL = 45;
    static constexpr int64_t TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = 30;

    static engine::Ref<AdmobManager> instance;

    // Ad unit ids (nothing reads them; no network is connected).
    std::string InterstitialAd_Android_ID = "test-interstitial-android";
    std::string InterstitialAd_IOS_ID = "test-interstitial-ios";
    std::string RewardedAd_Android_ID = "test-reward-android";
    std::string RewardedAd_IOS_ID = "test-reward-ios";
    std::string NativeAd_Android_ID = "test-native-android";
    std::string NativeAd_IOS_ID = "test-native-ios";
    std::string Banner_Android_ID = "test-banner-android";
    std::string Banner_IOS_ID = "test-banner-ios";
    bool isRewardAd_Loaded = false;
    int64_t timeLastShowIntertitial = 0;  // ConfigTile::GetTimeStamp seconds
    AdCallback InterstitialAd_CallBack = [](ADS_CALLBACK_STATE) {};
    int64_t timeLastShowReward = 0;
    AdCallback RewardAd_CallBack = [](ADS_CALLBACK_STATE) {};

    void ShowRewardAd_CallBack(AdCallback callback, const std::string& where, int level);
    bool isRewardAds_Avaiable() const { return true; }
    bool isInterstititalAds_Avaiable() const;
    void ShowInterstitialAd_CallBack(AdCallback callback);

    // The ad network's events (nothing raises them in this build).
    void HandleOnAdClosed_InterstitialAd();
    void HandleUserEarnedReward();
    void HandleRewardedAdLoaded();
    void HandleOnAdLoaded_InterstitialAd();
    void HandleOnAdFailedToLoad_InterstitialAd(const std::string& error);
    void HandleOnAdOpened_InterstitialAd();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleRewardedAdClosed();

    // Loading and showing through the network: nothing to do without one.
    void Init_InterstitialAd() {}
    void RequestAndLoadInterstitialAd() {}
    void ShowInterstitialAd() {}
    void DestroyInterstitialAd() {}
    void InitLoadRewardedAd() {}
    void RequestAndLoadRewardedAd() {}
    void ShowRewardedAd() {}
    void Init_Banner() {}
    void Request_Banner() {}
    void ShowBannerAd() {}
    void HideBannerAd() {}

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Runs the stored callback once and forgets it.
    static void Answer(AdCallback& slot, ADS_CALLBACK_STATE state);
};
