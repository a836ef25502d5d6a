/*
 * Fills one shop row from two sources: the title and button label come from the list handed in,
 * while the buy button's visibility comes from the row the parent shop holds at the same index.
 */
#include "screens/shop/UIShopCellItem.h"

#include "engine/core/Engine.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/UIShop.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"

ENGINE_REGISTER_COMPONENT(UIShopCellItem);

UIShopCellItem::UIShopCellItem() { RegisterMethod("OnClickBtnBuy", [this] { OnClickBtnBuy(); }); }

void UIShopCellItem::UpdateItem(const std::vector<ItemInfo>& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[index];
    // The pack flag lives on the shop's own rows.
    const UIShop* shop = gameObject()->GetComponentInParent<UIShop>();
    // A null row, as when no shop is found above the cell, hides the buy button below.
    const ShopItemInfo* row = shop ? shop->Row(index) : nullptr;
    if (engine::Text* t = textTitle.get()) t->text = info.title;
    // Three backgrounds repeat down the list: index 4 gives 4 % 3 = 1, the second key.
    if (UIImage* bg = imageBg.get()) bg->set_imageKey(strImageBg[index % 3]);
    if (Vantor::Game::UIButton* btn = btnBuy.get()) {
        btn->set_text(info.artist);
        btn->gameObject()->SetActive(row && row->isIAP);
    }
    LayOut();
    Invoke("LayOut", 0.2f);
}

void UIShopCellItem::SetDisable(bool disable) {
    isDisable = disable;
    // Enabling again sets white, not the colour the title had before.
    if (engine::Text* t = textTitle.get()) t->color = disable ? colorDisable : engine::Color::White();
}

void UIShopCellItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("imageBg", imageBg);
    v("textTitle", textTitle);
    v("btnBuy", btnBuy);
    v("isDisable", isDisable);
}
