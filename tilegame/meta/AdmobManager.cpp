/*
 * Answers ad requests without a network. A Show call stores the caller's callback and answers it
 * before returning, while the Handle methods do the same job for network events and also note the
 * time. Both paths end in Answer, and the two noted times feed the check whether an interstitial
 * may be shown.
 */
#include "tilegame/meta/AdmobManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(AdmobManager);

Ref<AdmobManager> AdmobManager::instance;

void AdmobManager::Awake() {
    // `this` is destroyed before it touches `instance` or is kept across scenes, so the first
    // one's state and callbacks stay in use.
    if (AdmobManager* other = instance.get(); other && other != this) {
        Engine::Get().Destroy(this);
        return;
    }
    instance = this;
    Engine::Get().KeepAcrossScenes(gameObject());
}

void AdmobManager::Answer(AdCallback& slot, ADS_CALLBACK_STATE state) {
    // The slot is emptied before the call. A callback that makes a new request can then fill the
    // slot without losing it afterwards, and a second event for the same request meets a function
    // that does nothing.
    AdCallback cb = std::exchange(slot, [](ADS_CALLBACK_STATE) {});
    // A caller may pass an empty function, and calling one would throw.
    if (cb) cb(state);
}

void AdmobManager::ShowRewardAd_CallBack(AdCallback callback, const std::string& where, int level) {
    // `where` and `level` have no effect on the answer.
    RewardAd_CallBack = std::move(callback);
    // No network: the reward is granted at once.
    Answer(RewardAd_CallBack, ADS_CALLBACK_STATE::SUCCESS);
}

bool AdmobManager::isInterstititalAds_Avaiable() const {
    if (ConfigTile::GetRemoveAd()) return false;
    const int64_t now = ConfigTile::GetTimeStamp();
    // The limit itself still counts as too soon: 30 seconds after a reward gives false, 31 passes
    // on to the next check.
    if (now - timeLastShowReward <= TIME_SHOWREWARD_NOT_SHOWINTERTITIAL) return false;
    if (now - timeLastShowIntertitial > TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL) return false;
    return true;
}

void AdmobManager::ShowInterstitialAd_CallBack(AdCallback callback) {
    InterstitialAd_CallBack = std::move(callback);
    // No network shows anything: the caller hears at once that none was shown.
    Answer(InterstitialAd_CallBack, ADS_CALLBACK_STATE::FAIL);
}

void AdmobManager::HandleOnAdClosed_InterstitialAd() {
    // The time is noted before the answer, so a callback that asks for availability already sees
    // this closing.
    timeLastShowIntertitial = ConfigTile::GetTimeStamp();
    Log::Debug("AdmobManager: interstitial closed");
    Answer(InterstitialAd_CallBack, ADS_CALLBACK_STATE::SUCCESS);
}

void AdmobManager::HandleUserEarnedReward() {
    // Only this event notes a reward time; the direct grant in ShowRewardAd_CallBack leaves it
    // unchanged.
    timeLastShowReward = ConfigTile::GetTimeStamp();
    Answer(RewardAd_CallBack, ADS_CALLBACK_STATE::SUCCESS);
}

void AdmobManager::HandleRewardedAdLoaded() {
    Log::Debug("AdmobManager: reward video loaded");
    isRewardAd_Loaded = true;
}

void AdmobManager::HandleOnAdLoaded_InterstitialAd() { Log::Debug("AdmobManager: interstitial loaded"); }
void AdmobManager::HandleOnAdFailedToLoad_InterstitialAd(const std::string& error) {
    Log::Debug("AdmobManager: interstitial failed to load: " + error);
}
void AdmobManager::HandleOnAdOpened_InterstitialAd() { Log::Debug("AdmobManager: interstitial opened"); }
void AdmobManager::HandleRewardedAdFailedToLoad(const std::string& error) {
    Log::Debug("AdmobManager: reward video failed to load: " + error);
}
void AdmobManager::HandleRewardedAdOpening() { Log::Debug("AdmobManager: reward video opening"); }
void AdmobManager::HandleRewardedAdFailedToShow(const std::string& error) {
    Log::Debug("AdmobManager: reward video failed to show: " + error);
}
void AdmobManager::HandleRewardedAdClosed() { Log::Debug("AdmobManager: reward video closed"); }

// The two callbacks are not visited, so a request still waiting is not part of the component's
// data.
void AdmobManager::VisitFields(FieldVisitor& v) {
    v("InterstitialAd_Android_ID", InterstitialAd_Android_ID);
    v("InterstitialAd_IOS_ID", InterstitialAd_IOS_ID);
    v("RewardedAd_Android_ID", RewardedAd_Android_ID);
    v("RewardedAd_IOS_ID", RewardedAd_IOS_ID);
    v("NativeAd_Android_ID", NativeAd_Android_ID);
    v("NativeAd_IOS_ID", NativeAd_IOS_ID);
    v("Banner_Android_ID", Banner_Android_ID);
    v("Banner_IOS_ID", Banner_IOS_ID);
    v("isRewardAd_Loaded", isRewardAd_Loaded);
    v("timeLastShowIntertitial", timeLastShowIntertitial);
    v("timeLastShowReward", timeLastShowReward);
}
