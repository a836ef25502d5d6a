#pragma once
// The view of one prize line in the reward and chest popups: "+N" and a kit
// view that pops in.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Text;
}
class KTUIView;

class RewardItem : public engine::Component {
    ENGINE_COMPONENT(RewardItem)
public:
    engine::Ref<engine::Text> txtCountItem;
    ConfigItemShopData configItemShopData;
    engine::Ref<KTUIView> view;

    // Keeps the line, writes "+N" and hides the view.
    void InitSpinItem(const ConfigItemShopData& line);
    // Activates the view and runs its show animation.
    void ShowView();

    void VisitFields(engine::FieldVisitor& v) override;
};
