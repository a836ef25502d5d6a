/*
 * Runs the reward-video offer on top of the base popup. OpenFreeItemPopup clears isSuccess and
 * opens the offer at price 0, TouchWatchAds asks for the video, and its callback grants the help
 * and hides the panel. isSuccess links these steps: it stops a second grant in one opening and
 * tells BeforeUnPause whether the counts need a redraw.
 */
#include "tilegame/meta/FreeItemPopup.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/SoundManager.h"

engine::Ref<FreeItemPopup> FreeItemPopup::instance;

ENGINE_REGISTER_COMPONENT(FreeItemPopup);

FreeItemPopup::FreeItemPopup() { instance = this; }

void FreeItemPopup::Awake() { instance = this; }

void FreeItemPopup::OnDestroy() {
    MetaPopup::OnDestroy();
    // An older popup destroyed late must not clear the reference of a newer one, so the pointer is
    // compared first.
    if (instance.get() == this) instance.reset();
}

void FreeItemPopup::VisitFields(engine::FieldVisitor& v) {
    HelpItemPopup::VisitFields(v);
    v("isSuccess", isSuccess);
}

bool FreeItemPopup::SecondInteractable() const {
    AdmobManager* ads = AdmobManager::instance.get();
    return ads && ads->isRewardAds_Avaiable();
}

void FreeItemPopup::OpenFreeItemPopup(ITEMHELP_TYPE itemHelpType) {
    isSuccess = false;
    Open(itemHelpType, 0);
}

void FreeItemPopup::TouchWatchAds() {
    if (isSuccess) return;
    // The video can finish after the popup is gone, so the callback holds a Ref and tests it.
    engine::Ref<FreeItemPopup> self = this;
    AskRewardVideo([self](bool success) {
        FreeItemPopup* p = self.get();
        // isSuccess is tested again here because two requests may be under way; the later one then
        // grants nothing.
        if (!p || !success || p->isSuccess) return;
        popup::SetInteractable(p->btnWatchAds.get(), false);
        if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Cash();
        p->isSuccess = true;
        engine::Log::Debug(engine::Log::Cat("FreeItemPopup: ", p->configItemShop.countItem, " of kind ",
                                            static_cast<int>(p->configItemShop.shopItemType)));
        ConfigTile::BuySucces_ItemShop(p->configItemShop);
        popup::SetInteractable(p->btnWatchAds.get(), true);
        p->SetLock(true);
        if (KTUIView* view = p->popup.get()) view->HideView();
    });
}

void FreeItemPopup::BeforeUnPause() {
    if (!isSuccess) return;
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetFreeItem_Success();
}
