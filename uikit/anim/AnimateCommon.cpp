/*
 * Runs a two-part card flip as a routine: the front object turns from zero to edge-on, a frame
 * loop waits out that time, and then the back object turns to zero. The first component to wake
 * serves as the shared instance until it is destroyed.
 */
#include "uikit/anim/AnimateCommon.h"

#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

ENGINE_REGISTER_COMPONENT(AnimateCommon);

namespace {
engine::Ref<AnimateCommon> g_main;
}

AnimateCommon* AnimateCommon::main() { return g_main.get(); }

void AnimateCommon::Awake() {
    if (!g_main.get()) g_main = this;
}

void AnimateCommon::OnDestroy() {
    if (g_main.get() == this) g_main = nullptr;
}

void AnimateCommon::RunFlipH(engine::GameObject* front, engine::GameObject* back, float duration) {
    StartRoutine(Flip(front, back, {0, 90, 0}, duration));
}

void AnimateCommon::RunFlipV(engine::GameObject* front, engine::GameObject* back, float duration) {
    StartRoutine(Flip(front, back, {90, 0, 0}, duration));
}

engine::Routine AnimateCommon::Flip(engine::Ref<engine::GameObject> front, engine::Ref<engine::GameObject> back,
                                    engine::Vec3 away, float duration) {
    if (auto* f = front.get()) {
        f->set_localEulerAngles({0, 0, 0});
        engine::tween::LocalRotate(f, away, duration);
    }
    float left = duration;
    // A duration of 0 still waits one frame, because 0 >= 0 holds on the first check.
    while (left >= 0) {
        co_await engine::NextFrame();
        left -= engine::Time::deltaTime();
    }
    // The back's starting angle is not set here, so a turn is seen only if it was already rotated
    // away. An object destroyed during the wait is skipped.
    if (auto* b = back.get()) engine::tween::LocalRotate(b, {0, 0, 0}, duration);
}
