/*
 * Common plumbing for popups with a panel, a blocker and a reveal sequence. Derived popups
 * register their handlers through OnClick and OnPanelHidden, and put the blocker up while they
 * wait for an ad's answer.
 */
#include "tilegame/meta/MetaPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"

void MetaPopup::SetLock(bool on) { popup::SetActive(lockGroup.get(), on); }

// A popup without a blocker counts as unlocked. activeSelf reads the blocker's own switch,
// whatever the state of its parents.
bool MetaPopup::isLocked() const {
    const engine::GameObject* g = lockGroup.get();
    return g && g->activeSelf();
}

bool MetaPopup::isOpen() const { return gameObject()->activeInHierarchy(); }

void MetaPopup::OnDestroy() { reveal_.Kill(); }

void MetaPopup::VisitBase(engine::FieldVisitor& v) {
    v("btnClose", btnClose);
    v("popup", popup);
    v("lockGroup", lockGroup);
}

void MetaPopup::OnClick(KTUIButton* button, std::function<void()> fn) {
    if (button) button->OnPointerClickCallBack_Completed.AddListener(std::move(fn));
}

void MetaPopup::OnPanelHidden(std::function<void()> fn) {
    if (KTUIView* view = popup.get()) view->HideBehavior.onCallback_Completed.AddListener(std::move(fn));
}

engine::Sequence& MetaPopup::NewReveal() {
    // Steps left over from an earlier opening must not fire into the new one.
    reveal_.Kill();
    reveal_ = engine::tween::NewSequence().SetLink(this);
    return reveal_;
}

void MetaPopup::AskRewardVideo(std::function<void(bool success)> done) {
    SetLock(true);
    AdmobManager* ads = AdmobManager::instance.get();
    if (!ads) {
        SetLock(false);
        return;
    }
    // The answer can come after the popup has died, so the callback holds a Ref and checks it
    // first.
    engine::Ref<MetaPopup> self = this;
    ads->ShowRewardAd_CallBack(
        [self, done = std::move(done)](AdmobManager::ADS_CALLBACK_STATE state) {
            MetaPopup* p = self.get();
            if (!p) return;
            // The blocker is lifted before done runs, so done may raise it again.
            p->SetLock(false);
            if (done) done(state == AdmobManager::ADS_CALLBACK_STATE::SUCCESS);
        },
        "", 0);
}
