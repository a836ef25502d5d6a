/*
 * Keeps the menu's coin text in step with the coin balance. Start subscribes to the change event
 * and draws the first value itself, since the event reports only later changes; OnDestroy
 * unsubscribes.
 */
#include "tilegame/meta/Menu_CoinGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/CoinGroup.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(Menu_CoinGroup);

void Menu_CoinGroup::Start() {
    if (auto* b = btnAddCoin.get()) b->OnPointerClickCallBack_Completed.AddListener([this] { TouchAddCoin(); });
    // The handle is kept because removing the listener needs it.
    listener_ = ConfigTile::OnChangeCoin.Add([this](int count) { OnChangeCoin(count); }, this);
    ShowCoin();
}

void Menu_CoinGroup::OnDestroy() {
    // Zero means not subscribed, as when the object dies before Start.
    if (listener_) ConfigTile::OnChangeCoin.Remove(listener_);
    listener_ = 0;
}

void Menu_CoinGroup::ShowCoin() { CoinGroup::ShowCoinIn(txtCoin.get()); }

void Menu_CoinGroup::TouchAddCoin() {
    if (auto* menu = MenuManager::instance.get()) menu->OpenShopCoin();
}

void Menu_CoinGroup::VisitFields(FieldVisitor& v) {
    v("btnAddCoin", btnAddCoin);
    v("txtCoin", txtCoin);
}
