/*
 * Registers both clipping components; of the two, only Mask has a field to visit.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D);
ENGINE_REGISTER_COMPONENT(Mask);

void Mask::VisitFields(FieldVisitor& v) { v("showMaskGraphic", showMaskGraphic); }

}  // namespace engine
