/*
 * Writes the bank's coin count into a text once at start and again on each change event, from
 * Start until OnDestroy removes the listener.
 */
#include "tilegame/meta/PiggyBank_CoinGroup.h"

#include <string>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(PiggyBank_CoinGroup);

void PiggyBank_CoinGroup::Start() {
    engine::Ref<PiggyBank_CoinGroup> self = this;
    listener_ = ConfigTile::OnChange_PiggyBank_Coin.Add(
        [self] {
            if (PiggyBank_CoinGroup* p = self.get()) p->ShowCoin();
        },
        this);
    // The event covers later changes, so the present value is shown here.
    ShowCoin();
}

void PiggyBank_CoinGroup::OnDestroy() {
    if (listener_) ConfigTile::OnChange_PiggyBank_Coin.Remove(listener_);
    // Zero marks that no listener is held.
    listener_ = 0;
}

void PiggyBank_CoinGroup::ShowCoin() {
    if (engine::Text* t = txtCoin.get()) t->text = std::to_string(ConfigTile::currPiggyBankCoin);
}

void PiggyBank_CoinGroup::VisitFields(engine::FieldVisitor& v) { v("txtCoin", txtCoin); }
