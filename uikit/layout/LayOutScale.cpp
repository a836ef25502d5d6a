/*
 * Works out one factor and writes it to both x and y of the element's local scale, leaving its
 * rectangle size as it is. Start puts the first LayOut off by a frame; LayOut then hands scaleType
 * to UpdateType if Enable allows it. UpdateType chooses between measuring against the parent in
 * ScaleObj, copying in ScaleObjByTarget and covering the canvas in place.
 */
#include "uikit/layout/LayOutScale.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "tilegame/meta/VantorSDK.h"
#include "uikit/layout/LayOutUtil.h"

using engine::Vec2;

ENGINE_REGISTER_COMPONENT(LayOutScale);

void LayOutScale::Start() { StartRoutine(LayOutNextFrame()); }

engine::Routine LayOutScale::LayOutNextFrame() {
    // Components such as LayOutSize set rectangles in Awake and Start, so after a frame the sizes
    // measured here can already be settled.
    co_await engine::NextFrame();
    LayOut();
}

void LayOutScale::LayOut() {
    if (Enable()) UpdateType(scaleType);
}

// Stores the type before the switch because ScaleObj reads scaleType again to tell ByX and ByY
// from MAX. A direct call skips the Enable check that LayOut makes.
void LayOutScale::UpdateType(Type ty) {
    scaleType = ty;
    engine::GameObject* go = gameObject();
    switch (ty) {
        case Type::MIN: ScaleObj(go, false); break;
        case Type::MAX:
        case Type::ByX:
        case Type::ByY: ScaleObj(go, true); break;
        case Type::SCREEN_MAX: {
            AppSceneBase* root = AppSceneBase::main();
            Vec2 c = root ? root->sizeCanvas : VantorSDK::sizeCanvas();
            Vec2 s = LayOutUtil::Size(go);
            // A zero side would make the division below meaningless, so scale and position stay as
            // they were.
            if (s.x == 0 || s.y == 0) break;
            // The larger quotient covers both axes: a 1024 x 512 element on a 2048 x 1536 canvas
            // gives max(2, 3) = 3.
            float k = std::max(c.x / s.x, c.y / s.y);
            engine::Log::Debug(engine::Log::Cat("LayOutScale SCREEN_MAX rect w=", s.x, " h=", s.y));
            go->set_localScale({k, k, 1});
            go->set_position({static_cast<float>(engine::Screen::width() / 2),
                              static_cast<float>(engine::Screen::height() / 2), 0});
            break;
        }
        case Type::TARGET: ScaleObjByTarget(go); break;
        default: break;
    }
}

void LayOutScale::ScaleObj(engine::GameObject* obj, bool isMaxFit) {
    if (!obj) return;
    Vec2 content = LayOutUtil::Size(obj);
    // The rectangle size is only the fallback content size. Sprites count 100 texture pixels as
    // one unit, and images use texture pixels; without a texture the current scale is kept.
    if (IsSprite()) {
        engine::SpriteRenderer* sr = GetSpriteRenderer(obj);
        if (!sr || !sr->sprite || !sr->sprite->texture()) return;
        content = {sr->sprite->texture()->width() / 100.0f, sr->sprite->texture()->height() / 100.0f};
    } else if (auto* raw = obj->GetComponent<engine::RawImage>()) {
        if (!raw->texture) return;
        content = {static_cast<float>(raw->texture->width()), static_cast<float>(raw->texture->height())};
    } else if (auto* img = obj->GetComponent<engine::Image>()) {
        if (!img->sprite || !img->sprite->texture()) return;
        content = {static_cast<float>(img->sprite->texture()->width()),
                   static_cast<float>(img->sprite->texture()->height())};
    }
    Vec2 p = LayOutUtil::ParentSize(obj);
    float rw = p.x - (offsetMin.x + offsetMax.x), rh = p.y - (offsetMin.y + offsetMax.y);
    float w = content.x, h = content.y, s = 1;
    if (w != 0 && h != 0) {
        // Passing the same length for both axes makes the fit depend on that axis alone, whatever
        // isMaxFit says. With a zero content side none of this runs and the scale is 1, without
        // ratio.
        if (scaleType == Type::ByX)
            s = Common::GetBestFitScale(w, w, rw, rw) * ratio;
        else if (scaleType == Type::ByY)
            s = Common::GetBestFitScale(h, h, rh, rh) * ratio;
        else
            s = (isMaxFit ? Common::GetMaxFitScale(w, h, rw, rh) : Common::GetBestFitScale(w, h, rw, rh)) * ratio;
    }
    engine::Log::Debug(engine::Log::Cat("LayOutScale scale=", s, " w_parent=", rw, " h_parent=", rh, " w=", w,
                                        " h=", h));
    obj->set_localScale({s, s, 1});
}

// Takes the target's x scale for both axes: 1.5 with a ratio of 2 gives 3. Without a target the
// scale is unchanged.
void LayOutScale::ScaleObjByTarget(engine::GameObject* obj) {
    engine::GameObject* t = target.get();
    if (!obj || !t) return;
    float k = t->localScale().x * ratio;
    obj->set_localScale({k, k, 1});
}

void LayOutScale::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("target", target);
    v("scaleType", scaleType);
    v("ratio", ratio);
    v("offsetMin", offsetMin);
    v("offsetMax", offsetMax);
}
