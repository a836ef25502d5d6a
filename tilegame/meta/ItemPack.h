#pragma once
// One line of a pack's contents in the starter pack: "x{0}" of its count;
// ShowItemPack shows its view with its show animation.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Text;
}
class KTUIView;

class ItemPack : public engine::Component {
    ENGINE_COMPONENT(ItemPack)
public:
    engine::Ref<engine::Text> txtCountItem;
    engine::Ref<KTUIView> itemPackView;

    void SetItemPack(const ConfigItemShopData& configItemShopData);
    void ShowItemPack();

    void VisitFields(engine::FieldVisitor& v) override;
};
