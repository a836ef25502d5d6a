/*
 * Shows a list of prizes and pays it out once per opening. OpenRewardPopup stores the lines and
 * InitViews hides everything, builds the prize views and schedules the reveal. The close button
 * collects the prizes once, a successful reward video collects them doubled, and both end in
 * Collect, which pays before it hides the panel. When the panel has finished hiding,
 * HidePopup_Finished tells the menu or the play screen and deactivates the object.
 */
#include "tilegame/meta/RewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/RewardItem.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/SoundManager.h"

using engine::Log;

engine::Ref<RewardPopup> RewardPopup::instance;

ENGINE_REGISTER_COMPONENT(RewardPopup);

RewardPopup::RewardPopup() { instance = this; }

void RewardPopup::Awake() { instance = this; }

void RewardPopup::OnDestroy() {
    // The base class does its own clean-up first; the static is then cleared only if no newer
    // popup has replaced this one.
    MetaPopup::OnDestroy();
    if (instance.get() == this) instance.reset();
}

void RewardPopup::VisitFields(engine::FieldVisitor& v) {
    VisitBase(v);
    v("objLight", objLight);
    v("txtCollect", txtCollect);
    v("listDatas", listDatas);
    rewardItems.Visit(v, "rewardItem");
    v("contentReward", contentReward);
    v("isShowCollectx2", isShowCollectx2);
    v("btnWatchAds", btnWatchAds);
    v("isCollected", isCollected);
}

void RewardPopup::Start() {
    // Wired once here and not on each opening, because repeated wiring would add further handlers
    // to the same buttons.
    OnClick(btnClose.get(), Step<RewardPopup>(this, [](RewardPopup& p) { p.TouchClose(); }));
    OnClick(btnWatchAds.get(), Step<RewardPopup>(this, [](RewardPopup& p) { p.TouchWatchAds(); }));
    OnPanelHidden(Step<RewardPopup>(this, [](RewardPopup& p) { p.HidePopup_Finished(); }));
}

void RewardPopup::OpenRewardPopup(const std::vector<ConfigItemShopData>& lines, bool _isShowCollectx2) {
    listDatas = lines;
    gameObject()->SetActive(true);
    isShowCollectx2 = _isShowCollectx2;
    // Arms Collect again; without this reset a popup opened a second time would ignore both of its
    // buttons.
    isCollected = false;
    InitViews();
}

void RewardPopup::InitViews() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Reward();
    SetLock(false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnClose.get(), false);
    popup::SetActive(btnWatchAds.get(), false);
    if (engine::GameObject* light = objLight.get()) {
        // TurnLight loops without end, so a turn left from an earlier opening has to be killed
        // before a new one starts. The zero scale is the starting point for the growth at 0.2 s.
        engine::tween::Kill(light);
        light->set_localScale({0, 0, 0});
    }
    items = rewardItems.MakeViews(contentReward.get(), listDatas);

    engine::Sequence& seq = NewReveal();
    seq.InsertCallback(0.1f, Step<RewardPopup>(this, [](RewardPopup& p) { popup::ShowView(p.popup.get()); }));
    seq.InsertCallback(0.2f, Step<RewardPopup>(this, [](RewardPopup& p) {
        if (engine::GameObject* light = p.objLight.get())
            engine::tween::Scale(light, 1, 0.3f).SetEase(engine::Ease::OutBack);
    }));
    // The light starts growing at 0.2 s and takes 0.3 s, so it has reached full size at 0.5 s,
    // before it begins to turn here.
    seq.InsertCallback(0.6f, Step<RewardPopup>(this, [](RewardPopup& p) {
        TurnLight(p.objLight.get());
        PopIn(p.items);
    }));
    seq.InsertCallback(1.0f, Step<RewardPopup>(this, [](RewardPopup& p) {
        popup::SetActive(p.btnClose.get(), false);
        popup::ShowButton(p.btnClose.get());
        // The flag is read when this step runs, so the video button appears only for openings that
        // offer the doubled prize.
        if (p.isShowCollectx2) {
            popup::SetActive(p.btnWatchAds.get(), false);
            popup::ShowButton(p.btnWatchAds.get());
        }
    }));
}

void RewardPopup::Collect(int multiplier, float hideDelay) {
    // The flag is set before anything is paid, so a second tap, or a video answer that comes after
    // the close button was used, cannot pay the same lines twice.
    if (isCollected) return;
    isCollected = true;
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Cash();
    PendingReward::Collect(listDatas, multiplier);
    SetLock(true);
    // Comes after the payout so that the play screen refreshes its item counts from the new
    // amounts; in the menu there may be no play screen, and the step is skipped.
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetUpdate_CountItem();
    auto hide = Step<RewardPopup>(this, [](RewardPopup& p) {
        if (KTUIView* view = p.popup.get()) view->HideView();
    });
    // The close button passes 0.1 and hides through a timed step, while the video path passes 0
    // and hides at once.
    if (hideDelay <= 0) hide();
    else NewReveal().InsertCallback(hideDelay, hide);
}

void RewardPopup::TouchClose() { Collect(1, 0.1f); }

void RewardPopup::TouchWatchAds() {
    if (isCollected) return;
    engine::Ref<RewardPopup> self = this;
    AskRewardVideo([self](bool success) {
        // A video that was not completed changes nothing, so the popup stays open and the plain
        // prize can still be collected.
        if (RewardPopup* p = self.get(); p && success) p->Collect(2, 0);
    });
}

void RewardPopup::HidePopup_Finished() {
    // The menu is asked first, and the play screen is told only when no menu exists, so at most
    // one of them reacts to the closed popup.
    if (MenuManager* m = MenuManager::instance.get()) m->SetRewardPpopup_Finished();
    else if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetRewardPpopup_Finished();
    if (engine::GameObject* light = objLight.get()) engine::tween::Kill(light);
    gameObject()->SetActive(false);
}
