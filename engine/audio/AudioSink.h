#pragma once
// Where sound goes: the device (SDL_mixer) or the silent recorder of headless
// runs. Audio keeps the voices' state (playing, paused, ended) itself and
// tells the sink what to do; a voice is one playing clip, numbered by Audio.
#include <memory>

namespace engine {

struct AudioClip;

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // `oneShot`: a fire-and-forget play; otherwise a source's own clip.
    // `paused`: the voice starts held (the output is globally paused).
    virtual void Start(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume,
                       bool paused) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // The global pause of all output.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

}  // namespace engine
