/*
 * Switches two panels on and off through a shared helper, while the purchase handlers are empty.
 * Opening one panel leaves the other as it is, so both can be on together.
 */
#pragma once
// Shop and starter-pack panel switches (static `instance`, set when it wakes).
// The purchase handlers do nothing: purchases go through PurchaserManager.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class IAP_Manager : public engine::Component {
    ENGINE_COMPONENT(IAP_Manager)
public:
    static engine::Ref<IAP_Manager> instance;

    engine::Ref<engine::GameObject> shop_panel;
    engine::Ref<engine::GameObject> starter_panel;
    bool no_ads = false;

    void open_shop_panel() { SetActive(shop_panel, true); }
    void close_shop_panel() { SetActive(shop_panel, false); }
    void open_starter_panel() { SetActive(starter_panel, true); }
    void close_starter_panel() { SetActive(starter_panel, false); }

    void Buy_SpecialOffer_Pack() {}
    void Buy_Starter_Pack() {}
    void Buy_Master_Bundle_Pack() {}
    void Buy_Mega_Bundle_Pack() {}
    void Buy_Coin_Pack1() {}
    void Buy_Coin_Pack2() {}
    void Deliver_Remove_Ads() {}
    void Remove_Ads() {}

    // Each wake overwrites the reference, so with several of these components the last to wake is
    // the one found.
    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Panel references are resolved at each call; an unassigned panel makes open and close do
    // nothing.
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
        if (engine::GameObject* g = go.get()) g->SetActive(on);
    }
};
