#pragma once
// A stand-in for particle effects: it draws nothing but keeps the play state
// the game drives (Play, Stop, Pause), plays on waking when asked to, and a
// non-looping effect stops by itself after its duration.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;

    void Play();
    void Stop();
    void Pause();
    void Clear() { time_ = 0; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    float time() const { return time_; }
    int playCount() const { return playCount_; }

    void Awake() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool playing_ = false, paused_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
