/*
 * Draws a sprite, or a plain colour, into the element's rectangle. Draw works in one order: it
 * takes the rectangle and the sprite's texture area, shrinks the rectangle if the aspect must be
 * kept, then hands over to the sliced, filled or single-quad path. The rectangle and the texture
 * area are cut together, so a partial fill crops the picture and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

namespace {

// The sprite's pixel rectangle as fractions of its texture: x 64 in a texture 256 wide gives 0.25.
// The sprite must have a texture, which Draw checks before calling.
Rect SpriteUV(const Sprite& s) {
    const auto& t = s.texture();
    float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    Rect r = s.rect();
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    // Canvas units per sprite pixel. At 200 pixels per unit and multiplier 1, k is 0.5, so a
    // sprite 64 pixels wide becomes 32 units. A multiplier of zero or less counts as 1.
    float k = 100.f / sprite->pixelsPerUnit() / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
    // With both anchors equal the parent's size drops out, so the size delta set next is the whole
    // size.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({sprite->rect().width * k, sprite->rect().height * k});
}

void Image::Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float groupAlpha) {
    Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return;
    QuadPaint paint;
    paint.tint = Tint(groupAlpha);
    const Texture* tex = sprite && sprite->texture() ? sprite->texture().get() : nullptr;
    paint.texture = tex;
    if (!tex) {
        // Without a sprite the image is a plain rectangle of its colour.
    } else {
        paint.uv = SpriteUV(*sprite);
    }

    // Shrinks the rectangle around its centre on the axis that is too long. A 200x100 sprite in a
    // 100x100 rectangle has sa 2 and ra 1, so the height becomes 50 and y moves up by 25.
    if (tex && preserveAspect && (type == Type::Simple || type == Type::Filled)) {
        float sa = sprite->rect().width / std::max(1e-6f, sprite->rect().height);
        float ra = r.width / r.height;
        if (sa > ra) {
            float h = r.width / sa;
            r.y += (r.height - h) / 2;
            r.height = h;
        } else {
            float w = r.height * sa;
            r.x += (r.width - w) / 2;
            r.width = w;
        }
    }

    if (type == Type::Sliced && tex && hasBorder()) {
        Border b = sprite->border();
        float k = 100.f / sprite->pixelsPerUnit() / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
        float l = b.left * k, rr = b.right * k, bo = b.bottom * k, to = b.top * k;
        // Borders larger than the rectangle shrink together.
        if (l + rr > r.width && l + rr > 0) {
            // Both sides keep their proportion: borders of 20 and 20 in a width of 30 are scaled
            // by 0.75 to 15 each, and the middle column, now of no width, is skipped below.
            float f = r.width / (l + rr);
            l *= f;
            rr *= f;
        }
        if (bo + to > r.height && bo + to > 0) {
            float f = r.height / (bo + to);
            bo *= f;
            to *= f;
        }
        float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        Rect uv = paint.uv;
        // Four cut lines per axis make nine parts. Positions use the scaled borders while the
        // texture cuts use the border's own pixels, so corners show their full picture even when
        // drawn smaller.
        float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
        float ys[4] = {r.y, r.y + bo, r.y + r.height - to, r.y + r.height};
        float us[4] = {uv.x, uv.x + b.left / tw, uv.x + uv.width - b.right / tw, uv.x + uv.width};
        float vs[4] = {uv.y, uv.y + b.bottom / th, uv.y + uv.height - b.top / th, uv.y + uv.height};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                if (part.width <= 0 || part.height <= 0) continue;
                paint.uv = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
                DrawQuad(target, toScreen, part, paint, clip);
            }
        return;
    }

    if (type == Type::Filled) {
        float amt = fillAmount_;
        if (amt <= 0) return;
        if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
            bool horiz = fillMethod == FillMethod::Horizontal;
            bool fromEnd = fillOrigin == 1;
            // References let one piece of code cut either axis of both the rectangle and its
            // texture area.
            float& pos = horiz ? r.x : r.y;
            float& len = horiz ? r.width : r.height;
            float& upos = horiz ? paint.uv.x : paint.uv.y;
            float& ulen = horiz ? paint.uv.width : paint.uv.height;
            // The shift needs the full lengths, so it comes before they are scaled. For a width of
            // 200 filled to 0.25 from the end, x moves by 150 and 50 remain.
            if (fromEnd) {
                pos += len * (1 - amt);
                upos += ulen * (1 - amt);
            }
            len *= amt;
            ulen *= amt;
            DrawQuad(target, toScreen, r, paint, clip);
            return;
        }
        RadialCut cut;
        cut.centre = r.Center();
        static const float kStart[4] = {-90, 0, 90, 180};
        // An origin outside 0 to 3 is clamped to keep the table index valid.
        cut.startDeg = kStart[std::clamp(fillOrigin, 0, 3)];
        cut.amount = amt;
        cut.clockwise = fillClockwise;
        paint.radial = &cut;
        DrawQuad(target, toScreen, r, paint, clip);
        return;
    }

    DrawQuad(target, toScreen, r, paint, clip);
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v("sprite", sprite);
    v("type", type);
    v("preserveAspect", preserveAspect);
    v("fillCenter", fillCenter);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillAmount", fillAmount_);
    v("fillClockwise", fillClockwise);
    v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    // The visitor writes the field directly, past the clamp in set_fillAmount, so the range 0 to 1
    // is restored here.
    if (v.reading()) fillAmount_ = Clamp01(fillAmount_);
}

}  // namespace engine
