/*
 * Gives the popups one set of null-tolerant helpers and hides which scene they run in. Calls that
 * steer the game go to GamePlayManager when it exists; otherwise most load a scene or set
 * gameState directly, so popups also work in a scene without it. LeaveThroughGate puts an
 * available interstitial between a popup and its continuation.
 */
#include "tilegame/meta/PopupSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tilegame/meta/Ad_Manager.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/RewardPopup.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"

using engine::Log;

namespace popup {

std::function<void(bool)> HostGameFinish::hostGameFinish;
int HostGameFinish::calls = 0;

void HostGameFinish::OnGameFinish(bool isWin) {
    // Counts the call whether or not a host function is set.
    ++calls;
    if (hostGameFinish) hostGameFinish(isWin);
    else Log::Debug(std::string("OnGameFinish(") + (isWin ? "true" : "false") + "): no host in this build");
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void ShowView(KTUIView* view) {
    if (!view) return;
    // The object is activated before its show animation is started.
    view->gameObject()->SetActive(true);
    view->ShowView();
}

void ShowButton(KTUIButton* button) {
    if (!button) return;
    button->gameObject()->SetActive(true);
    // A button without a KTUIView simply appears, with no animation.
    if (auto* view = button->gameObject()->GetComponent<KTUIView>()) view->ShowView();
}

void SetInteractable(KTUIButton* button, bool on) {
    if (button) button->SetInteractable(on);
}

void LoadScene(const std::string& name) { engine::Engine::Get().LoadScene(name); }

bool InterstitialAvailable() {
    AdmobManager* ads = AdmobManager::instance.get();
    return ads && ads->isInterstititalAds_Avaiable();
}

void ShowStaticAd() {
    if (Ad_Manager* ad = Ad_Manager::instance.get()) ad->Show_Interstitial();
}

// Runs the continuation after the interstitial's callback, or at once when none is available. The
// callback state is ignored, so the player leaves whatever the ad's result was. On the ad path the
// time scale is left to the continuation.
void LeaveThroughGate(std::function<void()> continuation, bool staticAdWithoutInterstitial) {
    if (InterstitialAvailable()) {
        AdmobManager::instance->ShowInterstitialAd_CallBack(
            [continuation = std::move(continuation)](AdmobManager::ADS_CALLBACK_STATE) {
                if (continuation) continuation();
            });
        // Without this return the continuation would also run immediately, ahead of the ad's
        // callback.
        return;
    }
    if (staticAdWithoutInterstitial) ShowStaticAd();
    engine::Engine::Get().SetTimeScale(1);
    if (continuation) continuation();
}

void SetNextGame() {
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetNextGame();
    else LoadScene("Play");
}

void SetReplayGame() {
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetReplayGame();
    else LoadScene("Play");
}

void OpenShopPopup() {
    // Has no fallback: without a GamePlayManager the request is dropped.
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->OpenShopPopup();
}

void SetUnPause() {
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetUnPause();
    else ConfigTile::gameState = GAME_STATE::PLAYING;
}

void CloseShopSucces() {
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->CloseShopSucces();
    else ConfigTile::gameState = GAME_STATE::PLAYING;
}

// Tries the play scene's manager first, then the menu's, and last the popup itself. Just one of
// them receives the lines, so the prizes are offered once.
void OpenRewardPopup(const std::vector<ConfigItemShopData>& lines, bool isShowCollectx2) {
    if (GamePlayManager* g = GamePlayManager::instance.get()) {
        g->OpenRewardPopup(lines, isShowCollectx2);
        return;
    }
    if (MenuManager* m = MenuManager::instance.get()) {
        m->OpenRewardPopup(lines, isShowCollectx2);
        return;
    }
    // No manager is there to set the state on this path, so it is set here before the popup opens.
    ConfigTile::gameState = GAME_STATE::WIN;
    if (RewardPopup* p = RewardPopup::instance.get()) p->OpenRewardPopup(lines, isShowCollectx2);
    else Log::Error("OpenRewardPopup: no reward popup in this scene; the prizes stay pending");
}

void SetRevive_Success() {
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetRevive_Success();
    else ConfigTile::gameState = GAME_STATE::PLAYING;
}

void OpenRatePopup() {
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->OpenRatePopup();
}

}  // namespace popup
