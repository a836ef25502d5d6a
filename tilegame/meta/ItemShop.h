#pragma once
// A help bundle bought with coins: "x{0}" of its count and "{0}" of its
// price. With too few coins the toast "Not enough Coin!" and nothing
// changes; else the coins are paid and the bundle credited in one save, with
// the cash sound and "Buy Success!".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Text;
}
class KTUIButton;

class ItemShop : public engine::Component {
    ENGINE_COMPONENT(ItemShop)
public:
    ConfigItemShopData itemShopData;
    engine::Ref<engine::Text> txtCounItem, txtPrice;
    engine::Ref<KTUIButton> btnBuy;

    void TouchBuy();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
