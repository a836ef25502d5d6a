/*
 * Builds and runs the offer that the derived popups share. Start wires the clicks and the
 * panel-hidden event; Open fills configItemShop, draws it, hides the panel and buttons, and queues
 * their timed reveal. Closing has two stages: TouchClose locks the popup and starts the hide, and
 * HidePopup_Finished hands play back when the hidden event arrives.
 */
#include "tilegame/meta/HelpItemPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

void HelpItemPopup::VisitFields(engine::FieldVisitor& v) {
    VisitBase(v);
    v("btnWatchAds", btnWatchAds);
    v("icon", icon);
    v("txtCount", txtCount);
    v("sprite_Undo", sprite_Undo);
    v("sprite_Suggest", sprite_Suggest);
    v("sprite_Shuffle", sprite_Shuffle);
    v("configItemShop", configItemShop);
}

void HelpItemPopup::Start() {
    OnClick(btnClose.get(), Step<HelpItemPopup>(this, [](HelpItemPopup& p) { p.TouchClose(); }));
    OnClick(btnWatchAds.get(), Step<HelpItemPopup>(this, [](HelpItemPopup& p) { p.TouchSecond(); }));
    OnPanelHidden(Step<HelpItemPopup>(this, [](HelpItemPopup& p) { p.HidePopup_Finished(); }));
}

void HelpItemPopup::Open(ITEMHELP_TYPE itemHelpType, int price) {
    // Cleared first so that no field of the previous offer carries over into this one.
    configItemShop = {};
    configItemShop.shopItemType = ConfigTile::ConvertItemHelpTypeToShopItem(itemHelpType);
    configItemShop.countItem = 1;
    configItemShop.price = price;
    ShowRewardItem();
    // HidePopup_Finished switched the object off at the last close, so each opening has to switch
    // it on again.
    gameObject()->SetActive(true);

    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    SetLock(false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnWatchAds.get(), false);
    // The derived class is asked once per Open, so a video that becomes ready later does not
    // change the button here.
    popup::SetInteractable(btnWatchAds.get(), SecondInteractable());
    popup::SetActive(btnClose.get(), false);

    engine::Sequence& seq = NewReveal();
    seq.InsertCallback(0.01f, Step<HelpItemPopup>(this, [](HelpItemPopup& p) { popup::ShowView(p.popup.get()); }));
    seq.InsertCallback(0.4f, Step<HelpItemPopup>(this, [](HelpItemPopup& p) {
        popup::SetActive(p.btnWatchAds.get(), false);
        popup::ShowButton(p.btnWatchAds.get());
    }));
    seq.InsertCallback(1.2f, Step<HelpItemPopup>(this, [](HelpItemPopup& p) {
        popup::SetActive(p.btnClose.get(), false);
        popup::ShowButton(p.btnClose.get());
    }));
}

void HelpItemPopup::ShowRewardItem() {
    if (engine::Image* img = icon.get()) {
        switch (configItemShop.shopItemType) {
            case SHOPITEM::UNDO: img->sprite = sprite_Undo; break;
            case SHOPITEM::SUGGEST: img->sprite = sprite_Suggest; break;
            case SHOPITEM::SHUFFLE: img->sprite = sprite_Shuffle; break;
            // For another kind the icon keeps the sprite it already had.
            default: break;
        }
    }
    if (engine::Text* t = txtCount.get()) t->text = std::to_string(configItemShop.countItem);
}

void HelpItemPopup::TouchClose() {
    SetLock(true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void HelpItemPopup::HidePopup_Finished() {
    // The order matters: the derived class acts on this opening's result while play is still
    // paused, and the object goes inactive last, after play has been handed back.
    BeforeUnPause();
    popup::SetUnPause();
    gameObject()->SetActive(false);
}
