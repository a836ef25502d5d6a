#pragma once
// Plays sound from a scene object: its own clip (music, a looping bed) and
// one-shot effects on top.
//   source->set_clip(Resources::Load<AudioClip>("Music/bg1"));
//   source->set_loop(true);
//   source->Play();
//   source->PlayOneShot(clickClip);
// Play restarts the clip from its start, or resumes it when paused. Stop,
// Pause and UnPause act on the clip and on this source's one-shots still
// sounding. Switching the source off (disabling it, deactivating or
// destroying its object) stops everything it plays; a source that must keep
// playing across scene changes lives on an object kept with
// KeepAcrossScenes.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    void VisitFields(FieldVisitor& v) override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void set_clip(std::shared_ptr<AudioClip> c);
    // Read at the next Play.
    bool loop() const { return loop_; }
    void set_loop(bool on) { loop_ = on; }
    // 0..1; applies at once to what is playing.
    float volume() const { return volume_; }
    void set_volume(float v);
    bool mute() const { return mute_; }
    void set_mute(bool on);

    // Refused with a warning while the source is switched off; nothing
    // happens without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The own clip is sounding (not paused, not ended, not stopped).
    bool isPlaying() const;
    bool isPaused() const;
    // Plays `clip` once at volume x volumeScale; overlaps anything playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    void OnDisable() override;

private:
    float EffectiveVolume(float scale = 1) const;
    void DropEndedOneShots();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
    struct OneShot {
        int voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
