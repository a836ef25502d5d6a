/*
 * Gives out a daily coin gift. OnEnable sets the button from the day check, and TouchBuy switches
 * it off, stamps the day and credits the coins. The check runs on enabling only, so an entry left
 * open past midnight keeps its button state until it is enabled again.
 */
#include "tilegame/meta/ItemShop_FreeCoin.h"

#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ItemShop_FreeCoin);

void ItemShop_FreeCoin::Start() {
    engine::Ref<ItemShop_FreeCoin> self = this;
    if (KTUIButton* b = btnBuy.get())
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            if (ItemShop_FreeCoin* item = self.get()) item->TouchBuy();
        });
    if (engine::Text* t = txtCounItem.get()) t->text = std::to_string(itemShopData.countItem);
}

void ItemShop_FreeCoin::OnEnable() { popup::SetInteractable(btnBuy.get(), ConfigTile::CheckDaily_FreeCoin()); }

void ItemShop_FreeCoin::TouchBuy() {
    popup::SetInteractable(btnBuy.get(), false);
    {
        // Stamp and coins share a batch so that neither is saved without the other.
        engine::PreferencesBatch batch;
        ConfigTile::SetDaily_FreeCoin();
        ConfigTile::BuySucces_ItemShop(itemShopData);
    }
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Cash();
}

void ItemShop_FreeCoin::VisitFields(engine::FieldVisitor& v) {
    v("itemShopData", itemShopData);
    v("txtCounItem", txtCounItem);
    v("btnBuy", btnBuy);
}
