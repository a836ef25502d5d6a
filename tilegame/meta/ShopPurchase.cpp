/*
 * Runs a pack purchase from the tap to the reward popup. BuyPack raises the blocker and waits for
 * the store's answer; on success the caller's callback is expected to save the result with
 * RecordPurchase before anything is shown. HandPackToReward only displays lines, so it relies on
 * them being pending already.
 */
#include "tilegame/meta/ShopPurchase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"

namespace shop {

void BuyPack(engine::GameObject* lockGroup, IAP_ID id, std::function<void(const std::string& productId)> bought) {
    if (lockGroup) lockGroup->SetActive(true);
    PurchaserManager* store = PurchaserManager::instance.get();
    if (!store) {
        if (lockGroup) lockGroup->SetActive(false);
        Toast(NotificationPopup::kBuyFail);
        return;
    }
    // The store may answer after the scene has gone, so the callback keeps a Ref and looks the
    // object up again instead of holding the raw pointer.
    engine::Ref<engine::GameObject> lock = lockGroup;
    store->BuyConsumable(id, [lock, bought = std::move(bought)](const std::string& productId,
                                                              PurchaserManager::IAP_CALLBACK_STATE state) {
        if (engine::GameObject* g = lock.get()) g->SetActive(false);
        if (state != PurchaserManager::IAP_CALLBACK_STATE::SUCCESS) {
            Toast(NotificationPopup::kBuyFail);
            return;
        }
        if (bought) bought(productId);
    });
}

void Toast(const char* text) {
    if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(text);
}

bool RemovesAds(const std::string& productId) {
    return productId == ToString(IAP_ID::removead) || productId == ToString(IAP_ID::removead_and_combo10);
}

void RecordPurchase(const ConfigPackData& pack, bool removeAds, bool pendLines) {
    // The batch lives until the function returns, so the ad removal, the purchase record and the
    // pending lines are saved as one.
    engine::PreferencesBatch batch;
    if (removeAds) {
        ConfigTile::SetRemoveAd();
        ConfigTile::SetBuyIAP(pack.idPack);
    }
    if (pendLines && !pack.configItemShopDatas.empty()) PendingReward::Add(pack.configItemShopDatas);
}

void HandPackToReward(const ConfigPackData& pack) {
    MenuManager* menu = MenuManager::instance.get();
    GamePlayManager* play = GamePlayManager::instance.get();
    // An instance can exist while its screen is inactive, hence the second test. When both screens
    // are active the menu wins.
    if (menu && menu->gameObject()->activeInHierarchy()) menu->OpenRewardPopup(pack.configItemShopDatas, false);
    else if (play && play->gameObject()->activeInHierarchy()) play->OpenRewardPopup(pack.configItemShopDatas, false);
    else engine::Log::Error(std::string("shop: no scene to credit the pack ") + ToString(pack.idPack) +
                            " now; its lines stay pending");
}

}  // namespace shop
