/*
 * Ties a text to the coin total: Start subscribes to the change event and draws once for the value
 * already there, and OnDestroy unsubscribes.
 */
#include "tilegame/meta/CoinGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(CoinGroup);

void CoinGroup::Start() {
    listener_ = ConfigTile::OnChangeCoin.Add([this](int) { Draw(); }, this);
    Draw();
}

void CoinGroup::OnDestroy() {
    if (listener_) ConfigTile::OnChangeCoin.Remove(listener_);
    // 0 stands for no subscription.
    listener_ = 0;
}

void CoinGroup::Draw() { ShowCoinIn(txtCoin.get()); }

void CoinGroup::ShowCoinIn(Text* t) {
    if (!t) return;
    GameObject* go = t->gameObject();
    // A punch still running is killed and the scale set back to 1 first; otherwise quick changes
    // would each start from a half-punched size and the text could drift.
    tween::Kill(go);
    t->text = std::to_string(ConfigTile::currCoin);
    go->set_localScale({1, 1, 1});
    tween::PunchScale(go, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetEase(Ease::InOutBack).SetRelative().SetLoops(3);
}

void CoinGroup::VisitFields(FieldVisitor& v) { v("txtCoin", txtCoin); }
