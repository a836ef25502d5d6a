#pragma once
// The framework's sound-effect player, attached to the scene root's object.
// Effects play only while the stored switch "KEY_ENABLE_PLAYSOUND" is on
// (default off); clips come through AudioCache and play once on the
// player's own audio source.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

class AudioPlay : public engine::Component {
    ENGINE_COMPONENT(AudioPlay)
public:
    // The last player that woke; null once it has gone.
    static AudioPlay* main();

    engine::Ref<engine::AudioSource> audioSource;

    static bool isSoundOn();
    void PlayFile(const std::string& audiofile);
    void PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
    // Through the sound key table; nothing for a blank key or path.
    void PlayByKey(const std::string& key);
    void PlayBtnSound();
    // The source itself: resume, stop, pause while playing.
    void Play();
    void Stop();
    void Pause();
    // Downloading a clip is not there yet: logs the address and plays nothing.
    void PlayUrl(const std::string& url);

    void Awake() override;
};
