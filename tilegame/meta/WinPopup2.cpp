/*
 * Presents a won level: stores its stars, pays its coins, and plays a reward panel with a running
 * multiplier, then an action panel with the next and home buttons. ShowWinPopup sets the state and
 * calls ShowViews, which starts the timed ShowSequence and claims the level's coins at once. The
 * reward panel's hide-completed report, or Claim_Finished when that panel is gone, starts
 * ActionSequence. The flags isCoinPaid, isBonusTaken and actionStarted_ hold the coins, the bonus
 * and the action panel to once per win, and lockGroup is the blocker shown while a step is under
 * way.
 */
#include "tilegame/meta/WinPopup2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "foundation/SaturatingMath.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

using engine::Log;

engine::Ref<WinPopup2> WinPopup2::instance;

ENGINE_REGISTER_COMPONENT(WinPopup2);

// Set at construction, so instance can be used before Awake has run; Awake sets it again, and the
// last popup to do so holds it.
WinPopup2::WinPopup2() { instance = this; }

void WinPopup2::Awake() { instance = this; }

void WinPopup2::OnDestroy() {
    StopSlider();
    // RemoveAllListeners would also take off listeners added by others, so it is skipped when
    // Start never ran and this popup added none.
    if (wired_) {
        if (KTUIButton* b = btnClaim.get()) b->OnPointerClickCallBack_Completed.RemoveAllListeners();
        if (KTUIButton* b = btnClaimxReward.get()) {
            b->OnPointerClickCallBack_Completed.RemoveAllListeners();
            b->OnPointerClickCallBack_Start.RemoveAllListeners();
        }
        if (KTUIButton* b = btnNextLevel.get()) b->OnPointerClickCallBack_Completed.RemoveAllListeners();
        if (KTUIButton* b = btnHome.get()) b->OnPointerClickCallBack_Completed.RemoveAllListeners();
        for (KTUIView* view : {popupReward.get(), popupAction.get()})
            if (view) {
                view->ShowBehavior.onCallback_Completed.RemoveAllListeners();
                view->HideBehavior.onCallback_Completed.RemoveAllListeners();
            }
    }
    if (instance.get() == this) instance.reset();
}

void WinPopup2::VisitFields(engine::FieldVisitor& v) {
    v("listStars", listStars);
    v("bgStars", bgStars);
    v("popupReward", popupReward);
    v("sliderReward", sliderReward);
    v("xReward", xReward);
    v("btnClaim", btnClaim);
    v("txtClaimCoin", txtClaimCoin);
    v("btnClaimxReward", btnClaimxReward);
    v("txtClaimxRewardCoin", txtClaimxRewardCoin);
    v("popupAction", popupAction);
    v("btnNextLevel", btnNextLevel);
    v("btnHome", btnHome);
    v("lockGroup", lockGroup);
    v("txtLevel", txtLevel);
    v("countStar", countStar);
    v("coinValue", coinValue);
    v("addStar", addStar);
    v("level", level);
    v("isCoinPaid", isCoinPaid);
    v("isBonusTaken", isBonusTaken);
}

void WinPopup2::Start() {
    wired_ = true;
    engine::Ref<WinPopup2> self = this;
    // Turns a member function into a listener that checks the Ref when it fires, so a button or
    // view that outlives the popup calls nothing.
    auto call = [self](void (WinPopup2::*fn)()) {
        return [self, fn] {
            if (WinPopup2* p = self.get()) (p->*fn)();
        };
    };
    if (KTUIButton* b = btnClaim.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&WinPopup2::TouchClaim));
    if (KTUIButton* b = btnClaimxReward.get()) {
        b->OnPointerClickCallBack_Completed.AddListener(call(&WinPopup2::TouchClaimxReward));
        // Stops the slider as the click begins, so xReward is fixed before the completed callback
        // asks for the ad.
        b->OnPointerClickCallBack_Start.AddListener(call(&WinPopup2::TouchClaimxReward_Start));
    }
    if (KTUIButton* b = btnNextLevel.get())
        b->OnPointerClickCallBack_Completed.AddListener(call(&WinPopup2::TouchNextLevel));
    if (KTUIButton* b = btnHome.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&WinPopup2::TouchHome));
    if (KTUIView* view = popupReward.get()) {
        view->ShowBehavior.onCallback_Completed.AddListener(call(&WinPopup2::PopupReward_ShowView_Finished));
        view->HideBehavior.onCallback_Completed.AddListener(call(&WinPopup2::PopupReward_HideView_Finished));
    }
    if (KTUIView* view = popupAction.get()) {
        view->ShowBehavior.onCallback_Completed.AddListener(call(&WinPopup2::PopupAction_ShowView_Finished));
        view->HideBehavior.onCallback_Completed.AddListener(call(&WinPopup2::PopupAction_HideView_Finished));
    }
    // The win is reported from Start and not from ShowWinPopup, through the hook that VantorSDK
    // fills.
    popup::HostGameFinish::OnGameFinish(true);
}

// A count outside 1 to 3 gives -1, which tells ShowWinPopup to keep the present coinValue.
int WinPopup2::CoinsForStars(int stars) {
    switch (stars) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 5;
        default: return -1;
    }
}

// Maps the slider position, 0 to 1, to bands that mirror around the middle, where the multiplier
// is highest: 0.1 gives 2, 0.3 gives 4 and 0.5 gives 5. The tests have to stay in rising order. A
// value on an edge belongs to the next band, so exactly 0.4 gives 5 and exactly 0.6 gives 4.
int WinPopup2::MultiplierAt(float v) {
    if (v < 0.114f) return 2;
    if (v < 0.24f) return 3;
    if (v < 0.4f) return 4;
    if (v < 0.6f) return 5;
    if (v < 0.76f) return 4;
    if (v < 0.886f) return 3;
    return 2;
}

void WinPopup2::ShowWinPopup(int _level, int _countStar, int /*_coinValue: the coins follow the stars*/) {
    level = _level;
    countStar = _countStar;
    if (int coins = CoinsForStars(countStar); coins >= 0) coinValue = coins;
    Log::Debug(Log::Cat("coinValue ", coinValue));
    // Two is what MultiplierAt gives for the slider's start at 0, so the first label fits it: 5
    // coins read "+10".
    xReward = 2;
    // Clearing the flags here lets one popup object serve several wins.
    isCoinPaid = false;
    isBonusTaken = false;
    actionStarted_ = false;

    // The stars, the chest and the coins of a win reach the disk in one save
    // (with the next level, when the play screen opens the popup in its batch).
    engine::PreferencesBatch batch;
    // Reads the stored stars before SetLevelStar writes the new count. Only the gain goes to the
    // chest: 3 stars after a stored 1 add 2, while 2 after a stored 3 add 0 because the negative
    // difference is cut off.
    addStar = std::max(0, SaturatingSub(countStar, ConfigTile::LevelStar(level)));
    ConfigTile::SetLevelStar(level, countStar);
    // The saturating sum holds a huge stored total at the limit, where a plain int addition would
    // overflow.
    ConfigTile::SetChestCountStar(SaturatingAdd(ConfigTile::GetChestCountStar(), addStar));

    if (txtClaimCoin) txtClaimCoin->text = "+" + std::to_string(coinValue);
    if (txtClaimxRewardCoin) txtClaimxRewardCoin->text = "+" + std::to_string(coinValue * xReward);
    if (txtLevel) txtLevel->text = Language::main().GetString("Level") + " " + std::to_string(level);
    // Called while the batch is still open, because ShowViews pays the level coins through
    // TouchClaim and they belong to the same save.
    ShowViews();
}

void WinPopup2::SetLock(bool on) { popup::SetActive(lockGroup.get(), on); }

void WinPopup2::ShowViews() {
    gameObject()->SetActive(true);
    StopAllRoutines();  // a sequence of an earlier opening ends here
    SetLock(true);
    // A popup that was opened before may still show the panels, buttons and stars of its last win,
    // so they are all hidden first.
    popup::SetActive(popupReward.get(), false);
    popup::SetActive(btnClaim.get(), false);
    popup::SetActive(btnClaimxReward.get(), false);
    popup::SetActive(popupAction.get(), false);
    popup::SetActive(btnNextLevel.get(), false);
    popup::SetActive(btnHome.get(), false);
    for (auto& star : listStars) popup::SetActive(star.get(), false);
    popup::SetInteractable(btnClaim.get(), true);
    popup::SetInteractable(btnClaimxReward.get(), true);
    // The old tween is killed before the value is reset, or it would move the slider away from 0
    // again.
    StopSlider();
    if (engine::Slider* s = sliderReward.get()) s->set_value(0);
    StartRoutine(ShowSequence());
    // Has to follow StopAllRoutines, which would otherwise end the Claim_Finished routine started
    // here. The coins are paid without waiting for a tap on btnClaim.
    TouchClaim();
}

// With three stars, the waits put the panel at 0.1 s, the stars at 0.5, 0.6 and 0.7, the
// multiplier button at 0.8 and the claim button at 1.1.
engine::Routine WinPopup2::ShowSequence() {
    co_await engine::WaitSeconds(0.1);
    popup::ShowView(popupReward.get());
    co_await engine::WaitSeconds(0.4);
    // Capped by the star objects at hand: a count of 5 with 3 objects shows 3, and zero or less
    // shows none.
    const int shown = std::min<int>(countStar, static_cast<int>(listStars.size()));
    for (int i = 0; i < shown; ++i) {
        if (i > 0) co_await engine::WaitSeconds(0.1);
        if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_WinStarPop();
        if (engine::GameObject* star = listStars[static_cast<size_t>(i)].get()) {
            star->SetActive(true);
            if (auto* view = star->GetComponent<KTUIView>()) view->ShowView();
        }
    }
    co_await engine::WaitSeconds(0.1);
    popup::ShowButton(btnClaimxReward.get());
    if (!isBonusTaken) InitSlider_Reward();
    SetLock(false);
    co_await engine::WaitSeconds(0.3);
    popup::ShowButton(btnClaim.get());
}

void WinPopup2::InitSlider_Reward() {
    // An earlier tween is ended first, so two never drive the slider together.
    StopSlider();
    engine::Slider* s = sliderReward.get();
    if (!s) return;
    engine::Ref<WinPopup2> self = this;
    engine::Ref<engine::Slider> slider = s;
    // Moves to 1 in one second and back again without end, until StopSlider kills it. Each update
    // passes the position on, so once it stops xReward keeps the multiplier last shown.
    sliderTween_ = engine::tween::SliderValue(s, 1, 1.0f)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetLink(this)
                       .OnUpdate([self, slider] {
                           if (WinPopup2* p = self.get())
                               if (engine::Slider* sl = slider.get()) p->Slider_UpdateValue(sl->value());
                       });
}

void WinPopup2::StopSlider() {
    if (sliderTween_.IsActive()) sliderTween_.Kill();
    sliderTween_ = {};
}

bool WinPopup2::sliderRunning() const { return sliderTween_.IsActive(); }

void WinPopup2::Slider_UpdateValue(float v) {
    xReward = MultiplierAt(v);
    if (txtClaimxRewardCoin) txtClaimxRewardCoin->text = "+" + std::to_string(xReward * coinValue);
}

// Adds on each call, whatever the name says; the callers guard it with isCoinPaid and
// isBonusTaken.
void WinPopup2::AddCoinsOnce(int coins) { ConfigTile::AddCoin(coins); }

void WinPopup2::TouchClaim() {
    SetLock(true);
    if (!isCoinPaid) {
        // Since ShowViews has already come through here, a later tap on the claim button skips the
        // payment and only goes on to Claim_Finished.
        isCoinPaid = true;
        AddCoinsOnce(coinValue);
    }
    StopSlider();
    StartRoutine(Claim_Finished());
}

engine::Routine WinPopup2::Claim_Finished() {
    co_await engine::WaitSeconds(0.2);
    KTUIView* view = popupReward.get();
    if (view && view->gameObject()->activeSelf()) {
        view->HideView();  // its hide-completed report brings the action panel
        co_return;
    }
    // The reward panel went already (the level coins are claimed as the popup
    // opens, so a bonus claim comes after it): no report will come again, so
    // the action panel is brought here, or, when it is there, freed of the
    // blocker the claim showed.
    if (!actionStarted_) PopupReward_HideView_Finished();
    else SetLock(false);
}

void WinPopup2::TouchClaimxReward_Start() {
    SetLock(true);
    StopSlider();
}

void WinPopup2::TouchClaimxReward() {
    SetLock(true);
    StopSlider();
    if (isBonusTaken) return;
    AdmobManager* ads = AdmobManager::instance.get();
    if (ads && ads->isRewardAds_Avaiable()) {
        engine::Ref<WinPopup2> self = this;
        ads->ShowRewardAd_CallBack(
            [self](AdmobManager::ADS_CALLBACK_STATE state) {
                WinPopup2* p = self.get();
                if (!p) return;
                // The flag is tested again because the ad reports later, and a repeated success
                // must not pay twice.
                if (state == AdmobManager::ADS_CALLBACK_STATE::SUCCESS && !p->isBonusTaken) {
                    p->isBonusTaken = true;
                    // Comes on top of the level coins already paid: a win of 5 coins with a
                    // multiplier of 4 adds 20, which makes 25 in all.
                    p->AddCoinsOnce(SaturatingMul(p->coinValue, p->xReward));
                    popup::SetInteractable(p->btnClaim.get(), false);
                    popup::SetInteractable(p->btnClaimxReward.get(), false);
                    p->StartRoutine(p->Claim_Finished());
                } else {
                    p->SetLock(false);
                    if (NotificationPopup* n = NotificationPopup::instance.get())
                        n->AddNotification(NotificationPopup::kClaimRewardFail);
                }
            },
            "", 0);
    } else {
        // With no ad there is no callback to wait for, so the lock set above has to come off here.
        SetLock(false);
        if (NotificationPopup* n = NotificationPopup::instance.get())
            n->AddNotification(NotificationPopup::kNoVideoAvailable);
    }
}

void WinPopup2::PopupReward_HideView_Finished() {
    if (actionStarted_) return;  // the action panel comes once per win
    actionStarted_ = true;
    StartRoutine(ActionSequence());
}

// The next button appears and the lock comes off after 0.1 s; the home button follows two seconds
// later, so until then next is the one choice offered.
engine::Routine WinPopup2::ActionSequence() {
    SetLock(true);
    popup::ShowView(popupAction.get());
    co_await engine::WaitSeconds(0.1);
    popup::ShowButton(btnNextLevel.get());
    SetLock(false);
    co_await engine::WaitSeconds(2);
    popup::ShowButton(btnHome.get());
}

void WinPopup2::TouchNextLevel() {
    SetLock(true);
    // The lambda captures nothing, so it does not depend on the popup still existing when it runs.
    // The lock is not taken off here.
    popup::LeaveThroughGate([] { popup::SetNextGame(); });
}

void WinPopup2::TouchHome() {
    SetLock(true);
    popup::LeaveThroughGate([] { popup::LoadScene("Menu"); });
}
