#pragma once
// Sound through the device, with SDL_mixer. Each voice plays on a mixer
// channel; clips are decoded on their first play and kept until the sink
// closes. Only a window run opens it (Audio::OpenDeviceInBackground).
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioSink : public AudioSink {
public:
    // Opens the device; null when it cannot, with the reason in `error` when
    // given, else in an error line. Logs nothing when `error` is given, so a
    // worker thread may call it.
    static std::unique_ptr<MixerAudioSink> Open(std::string* error = nullptr);
    ~MixerAudioSink() override;

    void Start(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume,
               bool paused) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

private:
    MixerAudioSink() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // Frees the chunks of clips held in memory that no channel plays.
    void FreeIdleMemoryChunks();
    // The channel still playing this voice, or -1 once another voice took it.
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file
    std::map<int, int> voiceChannel_;           // voice -> channel
    std::vector<int> channelVoice_;             // channel -> voice that last started on it
    std::set<int> pausedVoices_;                // paused by their owner
    bool globallyPaused_ = false;
};

}  // namespace engine
