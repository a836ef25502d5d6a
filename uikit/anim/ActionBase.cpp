/*
 * Drives a timed action frame by frame. Update advances the time, derives percentage, calls the
 * virtual UpdateAction and ends the pass through OnFinish. A derived class may clear
 * isUpdateByPercent, keep its own time and call OnFinish itself.
 */
#include "uikit/anim/ActionBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(ActionBase);

void ActionBase::Awake() {
    runningTime = 0;
    percentage = 0;
    isRunning_ = false;
    reverse = false;
    isPaused = true;
    isLoop = false;
    isUpdateByPercent = true;
    // Called last so that a derived class can change the defaults set above. The action stays
    // paused until Run is called.
    InitAction();
}

void ActionBase::Update() {
    if (isPaused) return;
    isRunning_ = true;
    if (isUpdateByPercent) {
        runningTime += engine::Time::deltaTime();
        if (duration != 0) {
            float p = runningTime / duration;
            // With duration 2 and 0.5 seconds run, p is 0.25, which gives 0.25, or 0.75 in
            // reverse. The cap hides any overshoot of the last frame from UpdateAction.
            percentage = std::min(1.0f, reverse ? 1.0f - p : p);
        }
        engine::Log::Debug(engine::Log::Cat("UpdatePercentage:percentage=", percentage));
    }
    UpdateAction();
    if (percentage >= 1.0f) {
        isRunning_ = false;
        OnFinish();
    }
}

void ActionBase::OnFinish() {
    if (isLoop) {
        runningTime = 0;
        percentage = 0;
        return;
    }
    // Pausing first makes a further Update return at once; Destroy comes last because the hook and
    // the callback still use this object.
    Pause();
    OnActionComplete();
    if (callbackComplete) callbackComplete(gameObject());
    engine::Destroy(this);
}

void ActionBase::SetTargetActive(bool on) {
    if (engine::GameObject* t = target.get()) t->SetActive(on);
}

void ActionBase::VisitFields(engine::FieldVisitor& v) {
    v("target", target);
    v("percentage", percentage);
    v("duration", duration);
    v("index", index);
    v("isLoop", isLoop);
    v("isUpdateByPercent", isUpdateByPercent);
    v("runningTime", runningTime);
    v("reverse", reverse);
    v("isPaused", isPaused);
}
