#pragma once
// Shared part of the UI controls: the interactable switch (combined with the
// interactable flags of the canvas groups above) and the pressed / hovered
// state. A control takes the press itself, so a press on a control inside a
// container that handles presses still clicks the control.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // Own switch and every group above.
    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& e) override { pointerDown_ = true; }
    void OnPointerUp(PointerEventData& e) override { pointerDown_ = false; }
    void OnPointerEnter(PointerEventData& e) override { pointerInside_ = true; }
    void OnPointerExit(PointerEventData& e) override { pointerInside_ = false; }
    void OnDisable() override { pointerDown_ = pointerInside_ = false; }

    void VisitFields(FieldVisitor& v) override;

private:
    bool pointerDown_ = false, pointerInside_ = false;
};

}  // namespace engine
