#pragma once
// Sound output: one-shot plays that may overlap, the voices of audio sources,
// and a global pause. The output is chosen by a switch:
//   AudioBackend::Silent  (the default) plays nothing and records every play
//                         (SilentAudioSink); tests and headless runs use it;
//   AudioBackend::Mixer   opens the sound device through SDL_mixer. When the
//                         device cannot be opened the output stays silent,
//                         with an error line.
// A window run asks for the device with OpenDeviceInBackground(): opening it
// takes a noticeable time (and fails on a machine without a sound card), so a
// worker thread opens it from the first frame on, while the window shows
// that frame. Until it is open the output stays silent; sounds asked for
// meanwhile are kept as voices (their timing is unchanged) and never reach the
// device, except looping voices, which start on the device once it is open.
// Voices keep time on the audio clock, which follows the engine's unscaled
// frame time and stands still during the global pause: a clip that does not
// loop ends `length` seconds after it started (pauses not counted).
#include <functional>
#include <memory>
#include <string>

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

    // Opens the device on a worker thread, started by the first frame after
    // this call; each frame start checks whether it is open and then switches
    // the output to it. `open` makes the device's sink, or returns null and
    // says why in `error` (default: MixerAudioSink::Open); a failure leaves
    // the output silent with one warning line. Ignored while a device is open
    // or being opened.
    using DeviceOpener = std::function<std::unique_ptr<AudioSink>(std::string& error)>;
    static void OpenDeviceInBackground(DeviceOpener open = {});
    // A background open asked for and not finished (or not yet taken up).
    static bool deviceOpening();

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
    // lifts the global pause (tests, shutdown). Waits for a background open
    // still running and closes what it opened.
    static void Reset();
};

}  // namespace engine
