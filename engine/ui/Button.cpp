/*
 * Turns a pointer click into onClick while the control is interactable; otherwise the event is
 * left unused and no listener runs.
 */
#include "engine/ui/Button.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable()) return;
    e.Use();
    onClick.Invoke();
}

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v("onClick", onClick);
}

}  // namespace engine
