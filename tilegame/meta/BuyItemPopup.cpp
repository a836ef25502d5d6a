/*
 * Runs a purchase from the tap to the refreshed counts. The price and kind come from
 * configItemShop, the same record used for the check, the charge and the grant, so the three
 * cannot disagree.
 */
#include "tilegame/meta/BuyItemPopup.h"

#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/SoundManager.h"

engine::Ref<BuyItemPopup> BuyItemPopup::instance;

ENGINE_REGISTER_COMPONENT(BuyItemPopup);

BuyItemPopup::BuyItemPopup() { instance = this; }

void BuyItemPopup::Awake() { instance = this; }

void BuyItemPopup::OnDestroy() {
    MetaPopup::OnDestroy();
    // Clears the pointer only while it still names this popup, so a newer one that took it over
    // stays reachable.
    if (instance.get() == this) instance.reset();
}

void BuyItemPopup::OpenBuyItemPopup(ITEMHELP_TYPE itemHelpType) { Open(itemHelpType, ConfigTile::COIN_PRICE_ITEM); }

void BuyItemPopup::TouchBuyItem() {
    NotificationPopup* toasts = NotificationPopup::instance.get();
    // Having exactly the price is enough: 100 coins at a price of 100 leaves 0.
    if (ConfigTile::currCoin < configItemShop.price) {
        if (toasts) toasts->AddNotification(NotificationPopup::kNotEnoughCoin);
        popup::OpenShopPopup();
        return;
    }
    {
        engine::PreferencesBatch batch;  // the price and the help reach the disk together
        ConfigTile::SetCoin(ConfigTile::currCoin - configItemShop.price);
        ConfigTile::BuySucces_ItemShop(configItemShop);
    }
    // Comes after the batch's scope has ended, so the play scene is told once coins and help are
    // both updated.
    if (GamePlayManager* g = GamePlayManager::instance.get()) g->SetFreeItem_Success();
    if (toasts) toasts->AddNotification(NotificationPopup::kBuySuccess);
}
