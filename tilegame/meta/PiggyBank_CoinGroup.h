#pragma once
// Shows the piggy bank's content ("piggyBank") and follows its changes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class PiggyBank_CoinGroup : public engine::Component {
    ENGINE_COMPONENT(PiggyBank_CoinGroup)
public:
    engine::Ref<engine::Text> txtCoin;

    void ShowCoin();
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    int listener_ = 0;
};
