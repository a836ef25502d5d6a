#pragma once
// The sound output of headless runs: plays nothing and records every command,
// so tests can check what was played, when and how loud, and whether music is
// playing or paused.
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume, Volume, PauseAll, ResumeAll };
    Kind kind = Kind::Play;
    int voice = 0;      // 0 for PauseAll / ResumeAll
    std::string clip;   // resource path (or file) of the clip
    bool oneShot = false;
    bool loop = false;
    float volume = 0;   // effective volume (0 when muted)
    double time = 0;    // unscaled seconds since start
    long long frame = 0;
};

class SilentAudioSink : public AudioSink {
public:
    void Start(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume,
               bool paused) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

    // Every command, in order.
    const std::vector<AudioEvent>& events() const { return events_; }
    // The Play events only; one-shots only; source plays (music) only.
    std::vector<AudioEvent> plays() const;
    std::vector<AudioEvent> oneShots() const;
    std::vector<AudioEvent> musicPlays() const;
    // Source voices (not one-shots) that are playing now: started, not
    // stopped or ended, not paused by their source. The global pause does not
    // count here (see Audio::paused()).
    bool musicPlaying() const;
    // A source voice is paused by its source.
    bool musicPaused() const;
    // The clip of the first source voice still playing or paused, or "".
    std::string currentMusic() const;
    void Clear() { events_.clear(); }

private:
    void Record(AudioEvent::Kind kind, int voice, float volume);
    struct Known {
        int voice;
        std::string clip;
        bool oneShot, loop;
    };
    const Known* Find(int voice) const;
    std::vector<AudioEvent> events_;
    std::vector<Known> voices_;
};

}  // namespace engine
