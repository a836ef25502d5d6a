/*
 * Registers the native ad placeholder and exposes its picture to field visitors.
 */
#include "platform/ads/UIAdNative.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(UIAdNative);

void UIAdNative::VisitFields(engine::FieldVisitor& v) { v("image", image); }
