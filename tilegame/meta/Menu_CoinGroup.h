#pragma once
// The menu's coin counter: shows ConfigTile::currCoin, punches its text on
// every coin change (ConfigTile::OnChangeCoin), and its add button opens the
// menu's shop.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class KTUIButton;

class Menu_CoinGroup : public engine::Component {
    ENGINE_COMPONENT(Menu_CoinGroup)
public:
    engine::Ref<KTUIButton> btnAddCoin;
    engine::Ref<engine::Text> txtCoin;

    // Stops the text's tweens, shows the coins and punches the text from scale 1.
    void ShowCoin();
    void OnChangeCoin(int count) { ShowCoin(); }
    void TouchAddCoin();

    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    int listener_ = 0;
};
