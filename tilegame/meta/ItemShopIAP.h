#pragma once
// A store pack button: its completed click buys the pack through the open
// shop (ShopPopup2::TouchBuy_ShopItem), or, with no shop open, through the
// older win popup's remove-ad purchase; else nothing. `txtPrice` holds the
// price text of the scene data (no store gives one here).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Text;
}
class KTUIButton;

class ItemShopIAP : public engine::Component {
    ENGINE_COMPONENT(ItemShopIAP)
public:
    ConfigPackData configPackData;
    engine::Ref<KTUIButton> btnBuy;
    engine::Ref<engine::Text> txtPrice;

    // The price step: the scene data's text stays.
    virtual void InitIAP() {}
    void TouchBuy();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void WireBuy();
};
