/*
 * Sets the main camera's orthographic size once on waking, so later aspect changes are not
 * followed.
 */
#include "foundation/CameraFitWidth.h"

#include "engine/render/Camera.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(CameraFitWidth);

void CameraFitWidth::Awake() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || cam->aspect() <= 0) return;
    // At aspect 0.75 the size is 11.04 x 0.5625 / 0.75 = 8.28, and the half width 8.28 x 0.75 =
    // 6.21 equals 11.04 x 0.5625.
    cam->orthographicSize = initialSize * targetAspect / cam->aspect();
}

void CameraFitWidth::VisitFields(engine::FieldVisitor& v) {
    v("initialSize", initialSize);
    v("targetAspect", targetAspect);
}
