/*
 * Sells a bundle for coins. Start wires the buy button and prints the count and price once, so
 * itemShopData must be filled before then; TouchBuy checks the balance, pays, credits the bundle
 * and reports the result.
 */
#include "tilegame/meta/ItemShop.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/ShopPurchase.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ItemShop);

void ItemShop::Start() {
    engine::Ref<ItemShop> self = this;
    if (KTUIButton* b = btnBuy.get())
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            if (ItemShop* item = self.get()) item->TouchBuy();
        });
    if (engine::Text* t = txtCounItem.get()) t->text = "x" + std::to_string(itemShopData.countItem);
    if (engine::Text* t = txtPrice.get()) t->text = std::to_string(itemShopData.price);
}

void ItemShop::TouchBuy() {
    // A balance equal to the price is enough: at price 100, 100 coins buy and leave 0, while 99
    // are refused.
    if (ConfigTile::currCoin < itemShopData.price) {
        shop::Toast(NotificationPopup::kNotEnoughCoin);
        engine::Log::Error(NotificationPopup::kNotEnoughCoin);
        return;
    }
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Cash();
    {
        // The batch covers both changes and ends with this block, so payment and goods are saved
        // together before the success toast.
        engine::PreferencesBatch batch;
        ConfigTile::SetCoin(ConfigTile::currCoin - itemShopData.price);
        ConfigTile::BuySucces_ItemShop(itemShopData);
    }
    shop::Toast(NotificationPopup::kBuySuccess);
}

void ItemShop::VisitFields(engine::FieldVisitor& v) {
    v("itemShopData", itemShopData);
    v("txtCounItem", txtCounItem);
    v("txtPrice", txtPrice);
    v("btnBuy", btnBuy);
}
