/*
 * Switches a dot between its two pictures and remembers which state was set last.
 */
#include "uikit/widget/UIDot.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/TextureUtil.h"

ENGINE_REGISTER_COMPONENT(UIDot);

// An image assigned beforehand is kept; otherwise the one on the same object is used.
void UIDot::Awake() {
    if (!image.get()) image = gameObject()->GetComponent<engine::Image>();
}

void UIDot::UpdateItem(bool isSel) {
    selected_ = isSel;
    if (auto* img = image.get()) TextureUtil::UpdateImageTexture(img, isSel ? IMAGE_DOT_SEL : IMAGE_DOT_UNSEL, false);
}

void UIDot::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("image", image);
}
