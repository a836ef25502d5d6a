#pragma once
// Free coins once per local calendar day ("daily_freecoin"): the button is
// interactable each time the entry is enabled on a day after the last take;
// a take disables it and credits the coins with the day stamp, in one save.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Text;
}
class KTUIButton;

class ItemShop_FreeCoin : public engine::Component {
    ENGINE_COMPONENT(ItemShop_FreeCoin)
public:
    ConfigItemShopData itemShopData;
    engine::Ref<engine::Text> txtCounItem;
    engine::Ref<KTUIButton> btnBuy;

    void TouchBuy();

    void Start() override;
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
