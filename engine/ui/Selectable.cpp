/*
 * Lets a control react only while its own switch, its active state and its canvas groups all allow
 * it.
 */
#include "engine/ui/Selectable.h"

#include "engine/serial/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

void Selectable::VisitFields(FieldVisitor& v) { v("interactable", interactable); }

}  // namespace engine
