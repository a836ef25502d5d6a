#pragma once
// A clickable control: onClick runs when a press is released over the same
// button while it is interactable.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
