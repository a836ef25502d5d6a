/*
 * Shows the starter pack offer, sells it and grants its content. ShowStartPack hides the parts and
 * lets a routine reveal them in turn. TouchBuy goes through the shared shop steps, and their
 * success callback grants the pack before the offer is deactivated. Closing runs through the
 * panel's hide animation, whose completion deactivates the object. The grant itself needs no
 * popup, so it still works when the offer is destroyed before the store answers.
 */
#include "tilegame/meta/StartPackPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/ItemPack.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/ShopPurchase.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(StartPackPopup);

engine::Ref<StartPackPopup> StartPackPopup::instance;

StartPackPopup::StartPackPopup() { instance = this; }

void StartPackPopup::Awake() { instance = this; }

void StartPackPopup::OnDestroy() {
    PurchaserManager::InitializeSucceeded.Remove(initListener_);
    if (instance.get() == this) instance.reset();
}

void StartPackPopup::Start() {
    engine::Ref<StartPackPopup> self = this;
    // Wraps a method as a click callback that first checks that the popup still exists, so a late
    // click after its destruction does nothing.
    auto call = [self](void (StartPackPopup::*fn)()) {
        return [self, fn] {
            if (StartPackPopup* p = self.get()) (p->*fn)();
        };
    };
    initListener_ = PurchaserManager::InitializeSucceeded.Add([] {}, this);
    if (KTUIButton* b = btnClose.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&StartPackPopup::TouchClose));
    if (KTUIButton* b = btnBuy.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&StartPackPopup::TouchBuy));
    engine::Log::Debug(std::string("StartPackPopup: ") + ToString(IAP_ID::glimbrook_starter_pack));
    if (KTUIView* view = popup.get())
        view->HideBehavior.onCallback_Completed.AddListener([self] {
            if (StartPackPopup* p = self.get()) p->gameObject()->SetActive(false);
        });
}

void StartPackPopup::ShowStartPack() {
    gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    // TouchClose leaves the blocker raised, so each opening has to lower it again.
    popup::SetActive(lockGroup.get(), false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnBuy.get(), false);
    popup::SetActive(btnClose.get(), false);
    for (auto& line : listItemPack)
        if (ItemPack* p = line.get()) popup::SetActive(p->itemPackView.get(), false);
    // Opening again during a reveal would otherwise leave two sequences running, and the older one
    // would show the buttons too early.
    StopAllRoutines();
    StartRoutine(ShowSequence());
}

// The waits add up: the panel and its lines come at 0.01 seconds, the buy button at 0.2 and the
// close button at 1.0.
engine::Routine StartPackPopup::ShowSequence() {
    co_await engine::WaitSeconds(0.01);
    popup::ShowView(popup.get());
    // The pack lines are part of the panel here: they show with it.
    for (auto& line : listItemPack)
        if (ItemPack* p = line.get()) p->ShowItemPack();
    co_await engine::WaitSeconds(0.19);
    popup::ShowButton(btnBuy.get());
    co_await engine::WaitSeconds(0.8);
    popup::ShowButton(btnClose.get());
}

void StartPackPopup::InitPack() {
    const auto& lines = configPackData.configItemShopDatas;
    // Stops at the shorter list; with three views and two pack lines the third view keeps what it
    // had.
    for (size_t i = 0; i < listItemPack.size() && i < lines.size(); ++i)
        if (ItemPack* p = listItemPack[i].get()) p->SetItemPack(lines[i]);
}

void StartPackPopup::TouchBuy() {
    engine::Ref<StartPackPopup> self = this;
    // The pack is captured as a copy, because configPackData goes away with the popup while the
    // grant may still be due.
    shop::BuyPack(lockGroup.get(), IAP_ID::glimbrook_starter_pack, [self, pack = configPackData](const std::string& productId) {
        if (productId != ToString(IAP_ID::glimbrook_starter_pack)) return;
        StartPackPopup* p = self.get();
        if (p) popup::SetInteractable(p->btnBuy.get(), false);
        // Bought: granted even when the offer has gone meanwhile.
        BuySuccess(pack);
        if (p) p->gameObject()->SetActive(false);
    });
}

void StartPackPopup::BuySuccess(const ConfigPackData& pack) {
    // Saved before any screen is touched: if the menu isn't active below, no popup opens here and
    // the lines remain pending.
    shop::RecordPurchase(pack, /*removeAds=*/true, /*pendLines=*/true);
    shop::Toast(NotificationPopup::kBuySuccess);
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->gameObject()->activeInHierarchy()) {
        menu->SetBuyStarterPackSuccess();
        menu->OpenRewardPopup(pack.configItemShopDatas, false);
    }
}

void StartPackPopup::TouchClose() {
    // Blocks the offer while the panel hides, so its buttons can't be tapped during the animation.
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void StartPackPopup::VisitFields(engine::FieldVisitor& v) {
    v("configPackData", configPackData);
    v("listItemPack", listItemPack);
    v("btnClose", btnClose);
    v("btnBuy", btnBuy);
    v("popup", popup);
    v("txtPrice", txtPrice);
    v("lockGroup", lockGroup);
}
