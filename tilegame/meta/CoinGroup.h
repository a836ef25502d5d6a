#pragma once
// A coin counter: shows ConfigTile::currCoin and punches its text each time
// the coins are set (ConfigTile::OnChangeCoin), also to the same value.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class CoinGroup : public engine::Component {
    ENGINE_COMPONENT(CoinGroup)
public:
    engine::Ref<engine::Text> txtCoin;

    void Start() override;
    void OnDestroy() override;
    // Shows the coins and punches the text.
    void Draw();
    // The one way a coin text is refreshed: the count of ConfigTile::currCoin,
    // scale back to 1, then the punch (also used by the menu's counter).
    static void ShowCoinIn(engine::Text* t);
    void VisitFields(engine::FieldVisitor& v) override;

private:
    int listener_ = 0;
};
