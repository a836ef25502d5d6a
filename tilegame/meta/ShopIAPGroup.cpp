/*
 * Refreshes a set of store packs in one call, which can be repeated whenever the store or the ad
 * setting changes.
 */
#include "tilegame/meta/ShopIAPGroup.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/ItemShopIAP.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(ShopIAPGroup);

void ShopIAPGroup::InitShopIAP() {
    if (ConfigTile::GetRemoveAd()) {
        // This step only hides: while the ads are on, both packs keep the state they already had.
        popup::SetActive(itemShopRemoveAd.get(), false);
        popup::SetActive(itemShopRemoveAd_And_Combo10.get(), false);
    }
    for (auto& item : listItemShopIAPs)
        if (ItemShopIAP* i = item.get()) i->InitIAP();
}

void ShopIAPGroup::VisitFields(engine::FieldVisitor& v) {
    v("listItemShopIAPs", listItemShopIAPs);
    v("itemShopRemoveAd", itemShopRemoveAd);
    v("itemShopRemoveAd_And_Combo10", itemShopRemoveAd_And_Combo10);
}
