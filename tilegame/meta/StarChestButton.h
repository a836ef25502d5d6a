#pragma once
// The menu's star-chest button: "N/15" of the stars counted toward the chest
// and a fill of N / 15. Below 15 it is still and not interactable; at 15 it
// is interactable and, once the menu's show sequence runs SetAnimation,
// pulses. Its tap does nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class KTUIButton;

class StarChestButton : public engine::Component {
    ENGINE_COMPONENT(StarChestButton)
public:
    engine::Ref<KTUIButton> btnChest;
    engine::Ref<engine::Text> txtChest;
    engine::Ref<engine::Image> imgChest;

    // The chest is full (count >= CHEST_STAR_MAX).
    static bool IsFull();
    void Init_Button();
    void SetAnimation();
    void TouchChest() {}

    bool isPulsing() const { return pulsing_; }

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool pulsing_ = false;
};
