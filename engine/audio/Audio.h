#pragma once
// Sound output: one-shot plays that may overlap, the voices of audio sources,
// and a global pause. The output is chosen by a switch:
//   AudioBackend::Silent  (the default) plays nothing and records every play
//                         (SilentAudioSink); tests and headless runs use it;
//   AudioBackend::Mixer   opens the sound device through SDL_mixer; a window
//                         run selects it at start. When the device cannot be
//                         opened the output stays silent, with an error line.
// Voices keep time on the audio clock, which follows the engine's unscaled
// frame time and stands still during the global pause: a clip that does not
// loop ends `length` seconds after it started (pauses not counted).
#include <memory>

namespace engine {

struct AudioClip;
class AudioSink;
class SilentAudioSink;

enum class AudioBackend { Silent, Mixer };

class Audio {
public:
    // Returns false (and stays or falls back to Silent) when the device
    // cannot be opened.
    static bool SetBackend(AudioBackend backend);
    static AudioBackend backend();
    // The recorder while the output is silent; null while the mixer plays.
    static SilentAudioSink* recorder();

    // Plays a clip once; overlapping plays are fine. Volume 0..1. Returns the
    // voice number, or 0 when there is no clip.
    static int PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);

    // ---- voices (AudioSource uses these) ----
    static int StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume);
    static void StopVoice(int voice);
    static void PauseVoice(int voice);
    static void ResumeVoice(int voice);
    static void SetVoiceVolume(int voice, float volume);
    // Started, not stopped or ended, and not paused by its owner.
    static bool VoicePlaying(int voice);
    // Paused by its owner (and not stopped).
    static bool VoicePaused(int voice);
    // Voices playing or paused (ended ones dropped).
    static int voiceCount();

    // ---- global pause (the app going to the background) ----
    static void Pause();
    static void Resume();
    static bool paused();

    // Seconds on the audio clock.
    static double clock();

    // Stops every voice, selects the silent output and clears its record,
    // lifts the global pause (tests, shutdown).
    static void Reset();
};

}  // namespace engine
