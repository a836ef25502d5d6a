/*
 * Runs the remove-ads purchase and switches whether the popup's background catches taps.
 * BuyRemoveAd puts the blocker up and hands the pack to PurchaserManager, whose callback takes the
 * blocker down, applies the result and posts a notification. Other code reaches the popup through
 * the static instance.
 */
#include "tilegame/meta/WinPopup.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/play/ConfigTile.h"

engine::Ref<WinPopup> WinPopup::instance;

ENGINE_REGISTER_COMPONENT(WinPopup);
ENGINE_REGISTER_COMPONENT(WinPopup_ChestGroup);

// Set at construction, so instance can be used before Awake has run.
WinPopup::WinPopup() { instance = this; }

void WinPopup::Awake() { instance = this; }

void WinPopup::OnDestroy() {
    // A newer popup may have taken instance over; only the current holder clears it.
    if (instance.get() == this) instance.reset();
}

void WinPopup::VisitFields(engine::FieldVisitor& v) {
    v("lockGroup", lockGroup);
    v("bgPopup", bgPopup);
    v("itemShopRemoveAd", itemShopRemoveAd);
}

void WinPopup::BuyRemoveAd(const ConfigPackData& pack) {
    if (lockGroup) lockGroup->SetActive(true);
    PurchaserManager* store = PurchaserManager::instance.get();
    if (!store) {
        // With no store there will be no callback, so the blocker has to come down here.
        if (lockGroup) lockGroup->SetActive(false);
        if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(NotificationPopup::kBuyFail);
        return;
    }
    engine::Ref<WinPopup> self = this;
    store->BuyConsumable(pack.idPack, [self](const std::string& productId, PurchaserManager::IAP_CALLBACK_STATE state) {
        WinPopup* p = self.get();
        if (!p) return;
        if (p->lockGroup) p->lockGroup->SetActive(false);
        NotificationPopup* n = NotificationPopup::instance.get();
        if (state != PurchaserManager::IAP_CALLBACK_STATE::SUCCESS) {
            if (n) n->AddNotification(NotificationPopup::kBuyFail);
            return;
        }
        // The success of another product id sets no flag and posts no message here.
        if (productId == ToString(IAP_ID::removead)) {
            ConfigTile::SetRemoveAd();
            if (n) n->AddNotification(NotificationPopup::kRemoveAdSuccess);
            if (p->itemShopRemoveAd) p->itemShopRemoveAd->SetActive(false);
        }
    });
}

void WinPopup::SetDisableNativeAd() {
    if (bgPopup) bgPopup->raycastTarget = true;
}

void WinPopup::SetEnableNativeAd() {
    if (bgPopup) bgPopup->raycastTarget = false;
}
