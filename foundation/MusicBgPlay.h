#pragma once
// The framework's background-music player, placed in a scene. On its first
// frame it starts "AppCommon/Audio/Bg" when the stored switch
// "KEY_BACKGROUND_MUSIC" is on (default off). Its source keeps the default
// settings: the clip plays once and does not loop.
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class MusicBgPlay : public engine::Component {
    ENGINE_COMPONENT(MusicBgPlay)
public:
    static MusicBgPlay* main();

    engine::Ref<engine::AudioSource> audioSource;

    // Sets the background clip and plays it from its start (nothing in the
    // desktop tool player).
    void PlayMusicBg();
    void SetMusicBg();
    void Play();
    void Stop();
    void Pause();

    void Awake() override;
    void Start() override;
};
