#pragma once
// Steps the tile game's popups share: showing a kit view or object, leaving
// for another scene through the interstitial gate, the play screen's
// operations the popups call back, and the host's end-of-game hook.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tilegame/play/TileRecords.h"

class KTUIView;
class KTUIButton;

namespace popup {

// Activates or deactivates an object (nothing for null).
void SetActive(engine::GameObject* go, bool on);
void SetActive(engine::Component* c, bool on);
// Activates the view's object and runs its show animation.
void ShowView(KTUIView* view);
// Activates a button's object and runs the show animation of its KTUIView.
void ShowButton(KTUIButton* button);
void SetInteractable(KTUIButton* button, bool on);

// Loads a scene synchronously (at the end of the frame).
void LoadScene(const std::string& name);

// Leaves the popup: when an interstitial is available the continuation waits
// for its answer (any answer goes on); otherwise Ad_Manager's interstitial
// when `staticAdWithoutInterstitial`, the time scale back to 1 and the
// continuation at once.
void LeaveThroughGate(std::function<void()> continuation, bool staticAdWithoutInterstitial = true);
// True when the tile game's ad hook has an interstitial to show.
bool InterstitialAvailable();
// Ad_Manager's interstitial, when the hook exists.
void ShowStaticAd();

// The host object's end-of-game hook (true for a win): the running host sets
// `hostGameFinish` to its OnGameFinish while it runs; without one the call
// only logs.
struct HostGameFinish {
    static std::function<void(bool isWin)> hostGameFinish;
    static int calls;  // how often the popups asked (host or not)
    static void OnGameFinish(bool isWin);
};

// The play screen's operations the popups call, on the running
// GamePlayManager; without one the same effect is had here: next and replay
// load "Play", resuming and a revive hand PLAYING back, the shop and the
// rate popup do nothing.
void SetNextGame();
void SetReplayGame();
void OpenShopPopup();
void SetUnPause();
// The spin and piggy-bank popups closed: PLAYING again.
void CloseShopSucces();
// The prizes to the scene's reward popup: through the play screen when there
// is one, else (the menu, the demo scene) WIN and the popup directly.
void OpenRewardPopup(const std::vector<ConfigItemShopData>& lines, bool isShowCollectx2);
void SetRevive_Success();
void OpenRatePopup();

}  // namespace popup
