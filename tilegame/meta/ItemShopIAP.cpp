/*
 * Sends a pack button's click to the purchase screen that is running. WireBuy is separate from
 * Start so that a derived class with its own Start can still connect the button.
 */
#include "tilegame/meta/ItemShopIAP.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/ShopPopup2.h"
#include "tilegame/meta/WinPopup.h"

ENGINE_REGISTER_COMPONENT(ItemShopIAP);

namespace {
// A popup's instance can exist while it is closed, so it must also be enabled and active together
// with its parents.
bool Running(engine::Component* c) { return c && c->enabled() && c->gameObject()->activeInHierarchy(); }
}  // namespace

void ItemShopIAP::Start() { WireBuy(); }

void ItemShopIAP::WireBuy() {
    engine::Ref<ItemShopIAP> self = this;
    if (KTUIButton* b = btnBuy.get())
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            if (ItemShopIAP* item = self.get()) item->TouchBuy();
        });
}

void ItemShopIAP::TouchBuy() {
    // The shop is tried first and takes the purchase when both popups are running.
    if (ShopPopup2* shopPopup = ShopPopup2::instance.get(); Running(shopPopup)) shopPopup->TouchBuy_ShopItem(configPackData);
    else if (WinPopup* win = WinPopup::instance.get(); Running(win)) win->BuyRemoveAd(configPackData);
}

void ItemShopIAP::VisitFields(engine::FieldVisitor& v) {
    v("configPackData", configPackData);
    v("btnBuy", btnBuy);
    v("txtPrice", txtPrice);
}
