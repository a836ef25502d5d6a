#include "tilegame/meta/Menu_CoinGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(Menu_CoinGroup);

void Menu_CoinGroup::Start() {
    if (auto* b = btnAddCoin.get()) b->OnPointerClickCallBack_Completed.AddListener([this] { TouchAddCoin(); });
    listener_ = ConfigTile::OnChangeCoin.Add([this](int count) { OnChangeCoin(count); }, this);
    ShowCoin();
}

void Menu_CoinGroup::OnDestroy() {
    if (listener_) ConfigTile::OnChangeCoin.Remove(listener_);
    listener_ = 0;
}

void Menu_CoinGroup::ShowCoin() {
    Text* t = txtCoin.get();
    if (!t) return;
    GameObject* go = t->gameObject();
    tween::Kill(go);
    t->text = std::to_string(ConfigTile::currCoin);
    go->set_localScale({1, 1, 1});
    tween::PunchScale(go, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetEase(Ease::InOutBack).SetRelative().SetLoops(3);
}

void Menu_CoinGroup::TouchAddCoin() {
    if (auto* menu = MenuManager::instance.get()) menu->OpenShopCoin();
}

void Menu_CoinGroup::VisitFields(FieldVisitor& v) {
    v("btnAddCoin", btnAddCoin);
    v("txtCoin", txtCoin);
}
