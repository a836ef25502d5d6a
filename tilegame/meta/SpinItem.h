#pragma once
// The view of one prize on the spin wheel: "+N".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Text;
}

class SpinItem : public engine::Component {
    ENGINE_COMPONENT(SpinItem)
public:
    engine::Ref<engine::Text> txtCountItem;
    ConfigItemShopData configItemShopData;

    void InitSpinItem(const ConfigItemShopData& line);
    void VisitFields(engine::FieldVisitor& v) override;
};
