/*
 * Reads the pointer on each call and converts it through the current scene root, keeping no
 * position between calls.
 */
#include "foundation/DataTouch.h"

#include "engine/render/Camera.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"

DataTouch& DataTouch::main() {
    static DataTouch instance;
    return instance;
}

engine::Vec2 DataTouch::touchPosScreen() { return Common::GetInputPosition(); }

engine::Vec2 DataTouch::touchPosCanvas() {
    AppSceneBase* root = AppSceneBase::main();
    if (!root) return touchPosScreen();
    return Common::ScreenToCanvasPoint(root->sizeCanvas, touchPosScreen());
}

engine::Vec2 DataTouch::touchPosWorld() {
    AppSceneBase* root = AppSceneBase::main();
    engine::Camera* cam = root ? root->mainCamera.get() : nullptr;
    // (0, 0) is also a real world point, so the result alone does not tell a caller that the
    // camera was missing.
    if (!cam) return {0, 0};
    engine::Vec2 p = touchPosScreen();
    engine::Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    return {w.x, w.y};
}
