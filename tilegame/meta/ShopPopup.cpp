/*
 * Runs a two-tab shop: opening clears the panel, and a timed sequence shows it, picks the tab and
 * adds the close button last. The two tab methods mirror each other, each showing its own content
 * and offering only the other tab's button. A purchase goes out through the shop helpers, and its
 * answer comes back to a callback that may outlive the popup. The store tab's packs are refreshed
 * each time that tab opens, when the purchaser is initialized and after the ads are removed.
 */
#include "tilegame/meta/ShopPopup.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/CoinGroup.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/ShopIAPGroup.h"
#include "tilegame/meta/ShopPurchase.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ShopPopup);

engine::Ref<ShopPopup> ShopPopup::instance;

ShopPopup::ShopPopup() { instance = this; }

void ShopPopup::Awake() { instance = this; }

void ShopPopup::OnDestroy() {
    // The event is static and outlives this popup, so the listener is taken off by the number that
    // Start kept.
    PurchaserManager::InitializeSucceeded.Remove(initListener_);
    if (instance.get() == this) instance.reset();
}

void ShopPopup::Start() {
    engine::Ref<ShopPopup> self = this;
    auto call = [self](void (ShopPopup::*fn)()) {
        return [self, fn] {
            if (ShopPopup* p = self.get()) (p->*fn)();
        };
    };
    initListener_ = PurchaserManager::InitializeSucceeded.Add(
        [self] {
            if (ShopPopup* p = self.get())
                if (ShopIAPGroup* g = p->shopIAPGroup.get()) g->InitShopIAP();
        },
        this);
    if (KTUIButton* b = btnClose.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&ShopPopup::TouchClose));
    if (KTUIButton* b = btnCoin.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&ShopPopup::TouchCoinTab));
    if (KTUIButton* b = btnStore.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&ShopPopup::TouchStoreTab));
    // The object is deactivated only when the hide animation reports its end; doing it in
    // TouchClose would cut the animation off.
    if (KTUIView* view = popup.get())
        view->HideBehavior.onCallback_Completed.AddListener([self] {
            if (ShopPopup* p = self.get()) p->gameObject()->SetActive(false);
        });
}

void ShopPopup::OpenShopPopup(bool isShopIAP) {
    gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    popup::SetActive(lockGroup.get(), false);
    popup::SetActive(popup.get(), false);
    // Both tab buttons start hidden; the tab chosen by the show sequence brings back the one that
    // leads to the other tab.
    for (KTUIButton* b : {btnClose.get(), btnCoin.get(), btnStore.get()}) popup::SetActive(b, false);
    StopAllRoutines();
    StartRoutine(ShowSequence(isShopIAP));
}

engine::Routine ShopPopup::ShowSequence(bool isShopIAP) {
    // Counted from the opening, the panel shows at 0.01 seconds, the tab at 0.50 and the close
    // button at 0.80.
    co_await engine::WaitSeconds(0.01);
    popup::ShowView(popup.get());
    co_await engine::WaitSeconds(0.49);
    if (isShopIAP) TouchStoreTab();
    else TouchCoinTab();
    co_await engine::WaitSeconds(0.3);
    popup::ShowButton(btnClose.get());
}

void ShopPopup::TouchCoinTab() {
    popup::SetActive(shopItemGroup.get(), true);
    popup::SetActive(imageItem.get(), true);
    popup::SetActive(shopIAPGroup.get(), false);
    popup::SetActive(imageIAP.get(), false);
    popup::SetActive(btnCoin.get(), false);
    popup::ShowButton(btnStore.get());
}

void ShopPopup::TouchStoreTab() {
    popup::SetActive(shopItemGroup.get(), false);
    popup::SetActive(imageItem.get(), false);
    popup::SetActive(shopIAPGroup.get(), true);
    popup::SetActive(imageIAP.get(), true);
    popup::SetActive(btnStore.get(), false);
    popup::ShowButton(btnCoin.get());
    // Runs on each switch to this tab, so packs are hidden or refreshed by the ad setting of that
    // moment.
    if (ShopIAPGroup* g = shopIAPGroup.get()) g->InitShopIAP();
}

void ShopPopup::TouchBuy_ShopItem(const ConfigPackData& pack) {
    engine::Ref<ShopPopup> self = this;
    // The pack is captured by value because the answer can come after the caller's object is gone;
    // the popup is held by reference and checked before each use.
    shop::BuyPack(lockGroup.get(), pack.idPack, [self, pack](const std::string& productId) {
        ShopPopup* p = self.get();
        const bool removesAds = shop::RemovesAds(productId);
        // For "removead" this is false, so the answer ends after the toast and the shop stays
        // open. For "removead_and_combo10" both flags are true: the ads go, and the lines are
        // handed on as well.
        const bool withLines = productId != ToString(IAP_ID::removead);
        // Recorded ahead of the toast and the popup steps, and without needing the popup to exist.
        shop::RecordPurchase(pack, removesAds, withLines);
        if (removesAds) {
            shop::Toast(NotificationPopup::kRemoveAdSuccess);
            if (p)
                if (ShopIAPGroup* g = p->shopIAPGroup.get()) g->InitShopIAP();
        }
        if (!withLines) return;
        shop::HandPackToReward(pack);
        if (p) p->gameObject()->SetActive(false);
    });
}

void ShopPopup::TouchClose() {
    // Stays on during the hide; the next OpenShopPopup turns it off.
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void ShopPopup::VisitFields(engine::FieldVisitor& v) {
    v("popup", popup);
    v("btnClose", btnClose);
    v("btnCoin", btnCoin);
    v("btnStore", btnStore);
    v("coinGroup", coinGroup);
    v("lockGroup", lockGroup);
    v("shopIAPGroup", shopIAPGroup);
    v("shopItemGroup", shopItemGroup);
    v("imageItem", imageItem);
    v("imageIAP", imageIAP);
}
