/*
 * Fits the camera and its backdrop to the screen shape. Fit stores the screen size it worked with,
 * and LateUpdate compares against it, so the work is repeated only after a change.
 */
#include "tilegame/meta/TileCameraFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(TileCameraFit);

void TileCameraFit::Fit() {
    lastW_ = Screen::width();
    lastH_ = Screen::height();
    auto* cam = gameObject()->GetComponent<Camera>();
    if (!cam) return;
    const float aspect = lastH_ > 0 ? static_cast<float>(lastW_) / static_cast<float>(lastH_) : 1.0f;
    // The size is half the view height. At an aspect of 0.5 a width of 10.8 needs 5.4 / 0.5 =
    // 10.8, which beats 10; at 0.5625 it needs 9.6, so 10 stays.
    cam->orthographicSize = std::max(orthographicSize, aspect > 0 ? minWidth / 2 / aspect : orthographicSize);
    GameObject* bg = background.get();
    auto* sr = bg ? bg->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || !sr->sprite) return;
    const Vec2 size = sr->sprite->worldSize();
    // Both sides are divisors below.
    if (size.x <= 0 || size.y <= 0) return;
    const float h = 2 * cam->orthographicSize, w = h * aspect;
    // Stretched to the view: the backdrop is a vertical gradient (one pixel
    // wide), which stretches without looking any different.
    bg->set_localScale({w / size.x, h / size.y, 1});
}

void TileCameraFit::LateUpdate() {
    if (Screen::width() != lastW_ || Screen::height() != lastH_) Fit();
}

void TileCameraFit::VisitFields(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("minWidth", minWidth);
    v("background", background);
}
