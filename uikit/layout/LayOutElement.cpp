/*
 * Registers the marker component and passes its ignoreLayout flag to the field visitor.
 */
#include "uikit/layout/LayOutElement.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(LayOutElement);

void LayOutElement::VisitFields(engine::FieldVisitor& v) { v("ignoreLayout", ignoreLayout); }
