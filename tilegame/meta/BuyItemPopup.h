#pragma once
// Sells one piece of a spent help for COIN_PRICE_ITEM (100) coins (static
// `instance`, set when the component is made; play scene). Too few coins:
// "Not enough Coin!" and nothing changes; else the coins are taken and the
// help given in one save, the counts redrawn and "Buy Success!" shown. The
// popup stays open for another purchase until closed.
//
//   BuyItemPopup::instance->OpenBuyItemPopup(ITEMHELP_TYPE::UNDO);
#include "tilegame/meta/HelpItemPopup.h"

class BuyItemPopup : public HelpItemPopup {
    ENGINE_COMPONENT(BuyItemPopup)
public:
    static engine::Ref<BuyItemPopup> instance;

    BuyItemPopup();
    void OpenBuyItemPopup(ITEMHELP_TYPE itemHelpType);
    void TouchBuyItem();

    void Awake() override;
    void OnDestroy() override;

protected:
    void TouchSecond() override { TouchBuyItem(); }
    bool SecondInteractable() const override { return true; }
};
