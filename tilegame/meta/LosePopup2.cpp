/*
 * Drives the lose popup in two stages: a reward panel offering a revive by video or coins, then an
 * action panel with restart and home. Declining the revive hides the first panel, and its hide
 * callback starts the second; an accepted revive uses the same callback to deactivate the popup.
 * `rewardAction` tells the two apart and must be set before the panel is hidden, while
 * `isReviving` keeps a second revive from starting. Routines reveal the buttons one after another
 * and the lock group covers the gaps.
 */
#include "tilegame/meta/LosePopup2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "tilegame/meta/Ad_Manager.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/SoundManager.h"

using engine::Log;

namespace {
constexpr float kPanelFitTime = 0.25f;  // the panel shortening to the action panel
}  // namespace

engine::Ref<LosePopup2> LosePopup2::instance;

ENGINE_REGISTER_COMPONENT(LosePopup2);

LosePopup2::LosePopup2() { instance = this; }

void LosePopup2::Awake() {
    instance = this;
    // The height set in the scene is remembered before FitPanel ever changes it, so that a later
    // opening can go back to it.
    if (engine::RectTransform* r = panel.get()) reviveHeight_ = r->sizeDelta().y;
}

void LosePopup2::OnDestroy() {
    // Only the popup that is currently registered clears the static.
    if (instance.get() == this) instance.reset();
}

void LosePopup2::VisitFields(engine::FieldVisitor& v) {
    v("is_continue", is_continue);
    v("popupReward", popupReward);
    v("txtCleanAllBoxs", txtCleanAllBoxs);
    v("btnContinue_Video", btnContinue_Video);
    v("btnContinue_Coin", btnContinue_Coin);
    v("btnNoThanks", btnNoThanks);
    v("popupAction", popupAction);
    v("btnRestart", btnRestart);
    v("btnHome", btnHome);
    v("lockGroup", lockGroup);
    v("txtLevel", txtLevel);
    v("panel", panel);
    v("actionPanelHeight", actionPanelHeight);
    int action = static_cast<int>(rewardAction);
    v("rewardAction", action);
    // Everything except 0 is read as CLOSE, the choice that grants nothing.
    if (v.reading()) rewardAction = action == 0 ? REWARD_ACTION::REVIVE : REWARD_ACTION::CLOSE;
    v("level", level);
    v("isRevive", isRevive);
    v("isReviving", isReviving);
}

void LosePopup2::Start() {
    is_continue = false;
    engine::Ref<LosePopup2> self = this;
    // Turns a member function into a listener. The inner lambda copies the reference and checks it
    // at each call, so events arriving after the popup is destroyed are dropped.
    auto call = [self](void (LosePopup2::*fn)()) {
        return [self, fn] {
            if (LosePopup2* p = self.get()) (p->*fn)();
        };
    };
    if (KTUIButton* b = btnContinue_Video.get())
        b->OnPointerClickCallBack_Completed.AddListener(call(&LosePopup2::Reward_Ads));
    if (KTUIButton* b = btnContinue_Coin.get())
        b->OnPointerClickCallBack_Completed.AddListener(call(&LosePopup2::TouchContinue_Coin));
    if (KTUIButton* b = btnNoThanks.get())
        b->OnPointerClickCallBack_Completed.AddListener(call(&LosePopup2::TouchNoThank));
    if (KTUIButton* b = btnRestart.get())
        b->OnPointerClickCallBack_Completed.AddListener(call(&LosePopup2::TouchRestart));
    if (KTUIButton* b = btnHome.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&LosePopup2::TouchHome));
    if (KTUIView* view = popupReward.get()) {
        view->ShowBehavior.onCallback_Completed.AddListener(call(&LosePopup2::PopupReward_ShowView_Finished));
        view->HideBehavior.onCallback_Completed.AddListener(call(&LosePopup2::PopupReward_HideView_Finished));
    }
    if (KTUIView* view = popupAction.get()) {
        view->ShowBehavior.onCallback_Completed.AddListener(call(&LosePopup2::PopupAction_ShowView_Finished));
        view->HideBehavior.onCallback_Completed.AddListener(call(&LosePopup2::PopupAction_HideView_Finished));
    }
    // A watched video reported by Ad_Manager runs the video revive.
    Ad_Manager::SetContinueHook(this, [self] {
        LosePopup2* p = self.get();
        // The flag is raised by Reward_Ads, so reports of videos that this popup did not ask for
        // are ignored. It is cleared afterwards, which makes one request good for one revive.
        if (!p || !p->is_continue) return;
        p->TouchContinue_Video();
        p->is_continue = false;
    });
    popup::HostGameFinish::OnGameFinish(false);
}

void LosePopup2::SetLock(bool on) { popup::SetActive(lockGroup.get(), on); }

void LosePopup2::ShowLosePopup(int _level, bool _isRevive) {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_GameOver();
    level = _level;
    isRevive = _isRevive;
    // The popup is reused, so what the last opening left behind is reset before anything is shown.
    isReviving = false;
    rewardAction = REWARD_ACTION::CLOSE;
    if (txtLevel) txtLevel->text = Language::main().GetString("Level") + " " + std::to_string(level);
    gameObject()->SetActive(true);
    StopAllRoutines();  // a sequence of an earlier opening ends here
    SetLock(true);
    popup::SetActive(popupReward.get(), false);
    popup::SetActive(btnContinue_Video.get(), false);
    popup::SetActive(btnContinue_Coin.get(), false);
    popup::SetActive(btnNoThanks.get(), false);
    popup::SetActive(popupAction.get(), false);
    popup::SetActive(btnRestart.get(), false);
    popup::SetActive(btnHome.get(), false);
    // Sets the height at once, while the panels are still hidden. With the revive already used,
    // the tween in ActionSequence then starts at its target and nothing visibly moves.
    FitPanel(isRevive, false);
    if (isRevive) StartRoutine(ActionSequence());
    else ShowViews();
}

void LosePopup2::ShowViews() { StartRoutine(ReviveSequence()); }

// With a daily free revive left, the panel comes at 0.1 s, the video button at 0.2 s, the coin
// button at 0.3 s and the refusal at 2.8 s. Without one, the last two come 0.1 s earlier. The lock
// is lifted along with the coin button.
engine::Routine LosePopup2::ReviveSequence() {
    co_await engine::WaitSeconds(0.1);
    popup::ShowView(popupReward.get());
    if (ConfigTile::CheckDaily_FreeRevive()) {
        co_await engine::WaitSeconds(0.1);
        popup::ShowButton(btnContinue_Video.get());
    }
    co_await engine::WaitSeconds(0.1);
    popup::ShowButton(btnContinue_Coin.get());
    SetLock(false);
    co_await engine::WaitSeconds(2.5);
    popup::ShowButton(btnNoThanks.get());
}

void LosePopup2::FitPanel(bool action, bool animate) {
    engine::RectTransform* r = panel.get();
    // Without a panel, or with either height unset, the panel keeps its size.
    if (!r || actionPanelHeight <= 0 || reviveHeight_ <= 0) return;
    // Ends a resize still running, so that two tweens never pull at the same height.
    engine::tween::Kill(r);
    const float height = action ? actionPanelHeight : reviveHeight_;
    const engine::Vec2 size = r->sizeDelta();
    if (!animate) {
        r->set_sizeDelta({size.x, height});
        return;
    }
    engine::Ref<engine::RectTransform> ref = r;
    engine::tween::To<float>(
        r, [ref] { return ref ? ref->sizeDelta().y : 0.0f; },
        [ref](float h) {
            // The width is read afresh at each step, so the tween changes the height alone; the
            // reference check covers a panel destroyed midway.
            if (ref) ref->set_sizeDelta({ref->sizeDelta().x, h});
        },
        height, kPanelFitTime)
        .SetEase(engine::Ease::OutQuad);
}

// Runs both right after opening, when the revive has been used, and after a refusal, so it sets
// the lock itself. Restart appears and the lock lifts at 0.1 s, home follows at 2.1 s.
engine::Routine LosePopup2::ActionSequence() {
    FitPanel(true, true);
    SetLock(true);
    popup::ShowView(popupAction.get());
    co_await engine::WaitSeconds(0.1);
    popup::ShowButton(btnRestart.get());
    SetLock(false);
    co_await engine::WaitSeconds(2);
    popup::ShowButton(btnHome.get());
}

void LosePopup2::Show_Static_Ad() { popup::ShowStaticAd(); }

void LosePopup2::Reward_Ads() {
    // Raised before the video is requested, so the hook set in Start already finds it when the
    // report comes.
    is_continue = true;
    if (Ad_Manager* ad = Ad_Manager::instance.get()) ad->Show_Rewarded();
}

// Shared by both ways of reviving. The two fields come first: one turns further revive taps away,
// the other makes the hide callback deactivate the popup instead of opening the action panel. The
// board is revived without waiting for the hide.
void LosePopup2::Revive() {
    isReviving = true;
    rewardAction = REWARD_ACTION::REVIVE;
    if (KTUIView* view = popupReward.get()) view->HideView();
    if (GameLevelManager* board = GameLevelManager::instance.get()) board->Revive();
    popup::SetRevive_Success();
}

void LosePopup2::TouchContinue_Video() {
    if (isReviving) return;
    SetLock(true);
    AdmobManager* ads = AdmobManager::instance.get();
    if (!ads || !ads->isRewardAds_Avaiable()) {
        // Without a video the lock must come off again, or the coin and refusal buttons would stay
        // blocked.
        SetLock(false);
        if (NotificationPopup* n = NotificationPopup::instance.get())
            n->AddNotification(NotificationPopup::kNoVideoAvailable);
        return;
    }
    engine::Ref<LosePopup2> self = this;
    ads->ShowRewardAd_CallBack(
        [self](AdmobManager::ADS_CALLBACK_STATE state) {
            LosePopup2* p = self.get();
            // Checked again because the result arrives later: a revive that went through in the
            // meantime must not be followed by a second one.
            if (!p || p->isReviving) return;
            if (state == AdmobManager::ADS_CALLBACK_STATE::SUCCESS) {
                Log::Debug("LosePopup2: revive by video");
                // Groups what the revive stores with the mark for the used daily revive.
                engine::PreferencesBatch batch;
                p->Revive();
                ConfigTile::SetDaily_FreeRevive();
            } else {
                p->SetLock(false);
                if (NotificationPopup* n = NotificationPopup::instance.get())
                    n->AddNotification(NotificationPopup::kReviveFail);
            }
        },
        "", 0);
}

void LosePopup2::TouchContinue_Coin() {
    if (isReviving) return;
    // A balance equal to the price is enough. Below it the shop opens and this popup stays as it
    // is, so the player can try again after buying.
    if (ConfigTile::currCoin < ConfigTile::PRICE_COIN_REVIVE) {
        popup::OpenShopPopup();
        return;
    }
    engine::PreferencesBatch batch;  // the price and what the revive stores, together
    ConfigTile::AddCoin(-ConfigTile::PRICE_COIN_REVIVE);
    Revive();
}

void LosePopup2::TouchNoThank() {
    // A refusal after an accepted revive is ignored; it would otherwise overwrite `rewardAction`
    // and bring up the action panel.
    if (isReviving) return;
    SetLock(true);
    rewardAction = REWARD_ACTION::CLOSE;
    if (KTUIView* view = popupReward.get()) view->HideView();
}

void LosePopup2::PopupReward_HideView_Finished() {
    Log::Debug("PopupReward_HideView_FinishedPopupReward_HideView_Finished");
    // Still CLOSE means the revive was declined, so the second stage begins on the same object;
    // deactivating the popup is left to the accepted revive.
    if (rewardAction == REWARD_ACTION::CLOSE) StartRoutine(ActionSequence());
    else gameObject()->SetActive(false);
}

void LosePopup2::TouchRestart() {
    // Stays on while the gate runs, so home cannot be tapped as well; the next opening sets the
    // lock anew.
    SetLock(true);
    popup::LeaveThroughGate([] { popup::SetReplayGame(); });
}

// Locks in the same way as restart, but the gate's callback loads the menu instead of replaying
// the level.
void LosePopup2::TouchHome() {
    SetLock(true);
    popup::LeaveThroughGate([] { popup::LoadScene("Menu"); });
}
