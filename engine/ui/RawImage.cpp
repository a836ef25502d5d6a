/*
 * Draws a texture through a uv rectangle as a single quad and can size the element to match.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform* rt = rectTransform();
    // Equal anchors make the size independent of the parent.
    rt->set_anchorMax(rt->anchorMin());
    // A mirrored uv rectangle has a negative size: 256 pixels at a uv width of -0.5 give 128.
    rt->set_sizeDelta({texture->width() * std::fabs(uvRect.width), texture->height() * std::fabs(uvRect.height)});
}

void RawImage::Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float groupAlpha) {
    QuadPaint paint;
    paint.texture = texture.get();
    paint.uv = uvRect;
    paint.tint = Tint(groupAlpha);
    DrawQuad(target, toScreen, rectTransform()->rect(), paint, clip);
}

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v("texture", texture);
    v("uvRect", uvRect);
}

}  // namespace engine
