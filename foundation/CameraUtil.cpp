/*
 * Measures world sizes by turning screen corners into world points and taking the differences
 * between them. An orthographic camera is answered directly from its size, and canvas elements are
 * first converted to screen units using the scene root's canvas size.
 */
#include "foundation/CameraUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"

using engine::Vec3;

Vec3 CameraUtil::ScreenPointToWorldPoint(const engine::Camera& cam, float x, float y, float distance) {
    return cam.ScreenToWorldPoint({x, y, distance});
}

Vec3 CameraUtil::GetWorldSize(const engine::Camera& cam, float distance) {
    // The orthographic size is half the visible height, hence the doubling: a size of 5 gives a
    // height of 10.
    if (cam.orthographic) return {2 * Common::GetCameraWorldSizeWidth(cam), 2 * cam.orthographicSize, 1};
    Vec3 p0 = ScreenPointToWorldPoint(cam, 0, 0, distance);
    // Pixels count from 0, so the last column is width - 1; the same holds for the rows below.
    Vec3 px = ScreenPointToWorldPoint(cam, static_cast<float>(engine::Screen::width() - 1), 0, distance);
    Vec3 py = ScreenPointToWorldPoint(cam, 0, static_cast<float>(engine::Screen::height() - 1), distance);
    return {(px - p0).Length(), (py - p0).Length(), p0.z};
}

Vec3 CameraUtil::GetWorldSizeOfCanvasUI(const engine::Camera& cam, engine::GameObject* objUI, float distance) {
    if (!objUI) return {0, 0, 0};
    auto* rt = objUI->GetComponent<engine::RectTransform>();
    if (!rt) return {0, 0, 0};
    engine::Vec3 scale = objUI->localScale();
    engine::Vec2 canvas = AppSceneBase::main() ? AppSceneBase::main()->sizeCanvas : engine::Vec2{0, 0};
    float w = rt->rect().width * scale.x, h = rt->rect().height * scale.y;
    // Without a scene root or with an empty canvas the conversion is skipped and the scaled
    // rectangle is taken as screen units already.
    if (canvas.x > 0 && canvas.y > 0) {
        w = Common::CanvasToScreenWidth(canvas, w);
        h = Common::CanvasToScreenHeight(canvas, h);
    }
    Vec3 pos = objUI->position();
    // The two corners lie half a size either side of the position. A 200 by 100 element at (300,
    // 400) is measured from (200, 350) to (400, 450).
    Vec3 a = ScreenPointToWorldPoint(cam, pos.x - w / 2, pos.y - h / 2, distance);
    Vec3 b = ScreenPointToWorldPoint(cam, pos.x + w / 2, pos.y + h / 2, distance);
    // Width and height are signed differences, and z is the depth of the lower corner rather than
    // a size.
    return {b.x - a.x, b.y - a.y, a.z};
}

Vec3 CameraUtil::GetWorldPositionByRay(const engine::Camera&, float, float) {
    Vec3 posworld{0, 0, 0};
    engine::Log::Debug(engine::Log::Cat("GetWorldPositionByRay posworld=(", posworld.x, ", ", posworld.y, ", ",
                                        posworld.z, ")"));
    return posworld;
}
