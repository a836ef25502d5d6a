/*
 * Advances a clock by the frame's delta time while playing, and wraps or stops it at the duration.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    // Resuming after Pause keeps the time reached; any other Play starts again from 0.
    if (!paused_) time_ = 0;
    playing_ = true;
    paused_ = false;
    ++playCount_;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void ParticleSystem::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Engine::Get().deltaTime();
    if (time_ >= duration) {
        // Keeps the overshoot: at duration 5, a time of 5.02 becomes 0.02. A duration of 0 or less
        // resets to 0.
        if (loop) time_ -= duration > 0 ? duration : time_;
        else Stop();
    }
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
    v("playOnAwake", playOnAwake);
    v("loop", loop);
    v("duration", duration);
}

}  // namespace engine
