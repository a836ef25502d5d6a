/*
 * Registers the layout marker component and passes its one flag to the field visitor.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::VisitFields(FieldVisitor& v) { v("ignoreLayout", ignoreLayout); }

}  // namespace engine
