/*
 * Converts between world units, screen pixels and viewport fractions, and picks out the cameras in
 * use. The world and screen conversions share one scale, pixelsPerWorldUnit, and the object's
 * position, while the viewport ones go through screen pixels. They read the size and position
 * afresh on each call, so a size given to SetTargetSize affects them until it is set back to 0.
 */
#include "engine/render/Camera.h"

#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

int Camera::pixelWidth() const { return targetW_ > 0 ? targetW_ : Screen::width(); }
int Camera::pixelHeight() const { return targetH_ > 0 ? targetH_ : Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

void Camera::SetTargetSize(int w, int h) {
    targetW_ = std::max(0, w);
    targetH_ = std::max(0, h);
}

float Camera::pixelsPerWorldUnit() const {
    // The lower bound keeps the division below finite for a zero or negative size.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    // A height of 1080 with size 5 gives 108 pixels per unit.
    return pixelHeight() / (2 * size);
}

Affine2 Camera::worldToScreen() const {
    Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
    float k = pixelsPerWorldUnit();
    // Puts the camera's position at the centre: at 1920 pixels across and k = 108, a camera at x =
    // 2 maps world x = 3 to 960 - 216 + 324 = 1068.
    return {k, 0, 0, k, pixelWidth() / 2.f - c.x * k, pixelHeight() / 2.f - c.y * k};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
    Vec2 p = worldToScreen().Apply(world.xy());
    return {p.x, p.y, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
    float k = pixelsPerWorldUnit();
    // Undoes worldToScreen; z is a distance from the camera, so its own z is added back.
    return {(screen.x - pixelWidth() / 2.f) / k + c.x, (screen.y - pixelHeight() / 2.f) / k + c.y, c.z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const { return ScreenToWorldPoint(ViewportToScreenPoint(vp)); }
Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}
Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto* c : Engine::Get().FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order they were found in.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto* c : Engine::Get().FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    // A converter already installed is kept. The one set here captures no camera, so it does not
    // depend on this one staying alive; without a main camera it returns the pixel position
    // unchanged.
    if (Physics2D::hasScreenToWorld()) return;
    Physics2D::SetScreenToWorld([](Vec2 s) {
        Camera* cam = Camera::main();
        return cam ? cam->ScreenToWorldPoint({s.x, s.y, 0}) : Vec3{s.x, s.y, 0};
    });
}

void Camera::VisitFields(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("orthographic", orthographic);
    v("backgroundColor", backgroundColor);
    v("clearFlags", clearFlags);
    v("depth", depth);
    v("cullingMask", cullingMask);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
}

}  // namespace engine
