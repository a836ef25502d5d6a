#pragma once
// The framework's sound-effect player, attached to the scene root's object.
// Effects play only while the stored switch "KEY_ENABLE_PLAYSOUND" is on
// (default off); clips come through AudioCache and play once on the
// player's own audio source.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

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
    // Fetches the address (uncached: it may carry a token), decodes the MP3
    // it answers from memory and plays it on the player's source as its
    // clip, named "url:" + the address without its query. A newer address
    // replaces one still loading; a failed fetch or an answer that is not
    // MP3 audio plays nothing, with a log line. The logged address has its
    // credentials masked.
    void PlayUrl(const std::string& url);
    // Addresses asked for and not yet answered (0 or 1).
    bool isLoadingUrl() const { return loadingUrl_; }

    void Awake() override;

private:
    engine::Routine LoadUrl(std::string url, int generation);
    int urlGeneration_ = 0;
    bool loadingUrl_ = false;
};
