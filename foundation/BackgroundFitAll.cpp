/*
 * Compares the camera's shape with the target once at start and enlarges the object uniformly when
 * the camera is wider.
 */
#include "foundation/BackgroundFitAll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(BackgroundFitAll);

void BackgroundFitAll::Start() {
    engine::Camera* cam = cameraBG.get() ? cameraBG.get() : engine::Camera::main();
    if (!cam) return;
    float aspect = cam->aspect();
    Log::Debug(Log::Cat("BackgroundFitAll camera aspect=", aspect, " targetAspect=", targetAspect));
    // Resetting first gives narrower screens a scale of exactly 1, whatever the scene stored.
    gameObject()->set_localScale({1, 1, 1});
    if (aspect > targetAspect && targetAspect > 0) {
        // An aspect of 0.75 against 0.5625 gives 1.333 + 0.05, about 1.383. The check above keeps
        // a zero target out of the division.
        float s = aspect / targetAspect + 0.05f;
        gameObject()->set_localScale({s, s, s});
        Log::Debug(Log::Cat("BackgroundFitAll scale=", s));
    }
}

void BackgroundFitAll::VisitFields(engine::FieldVisitor& v) {
    v("targetAspect", targetAspect);
    v("cameraBG", cameraBG);
}
