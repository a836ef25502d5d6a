/*
 * Decides whether a text may be spoken, then hands it to the web speech client. TTS::main makes
 * the shared object and its client on first use. Speak tests its gates, stops the music if needed
 * and goes on to SpeakWeb, which callers can also use directly.
 */
#include "platform/tts/TTS.h"

#include "engine/core/Log.h"
#include "foundation/AppString.h"
#include "foundation/Common.h"
#include "foundation/MusicBgPlay.h"
#include "screens/startup/DataPrivacy.h"
#include "platform/PlatformJava.h"

using engine::Log;

void TTSAndroidWrapper::Speak(const std::string& text) {
    Log::Debug("TTSAndroidWrapper:Speek CallStatic");
    platformjava::Call("TTS", kClass, "speakText", platformjava::Texts({text}));
}

std::unique_ptr<TTSBasePlatformWrapper> TTSPlatformWrapper::platform() {
    return std::make_unique<TTSAndroidWrapper>();
}

namespace {
std::unique_ptr<TTS>& Slot() {
    static std::unique_ptr<TTS> s;
    return s;
}
}  // namespace

TTS& TTS::main() {
    if (!Slot()) {
        Slot() = std::make_unique<TTS>();
        Slot()->Init();
    }
    return *Slot();
}

void TTS::ResetMain() { Slot().reset(); }

void TTS::Init() { ttsApi = std::make_unique<TTSApiBaidu>(); }

bool TTS::Speak(const std::string& text) {
    if (!DataPrivacy::main().isFinish()) {
        Log::Debug("TTS Speak: no privacy consent yet");
        return false;
    }
    MusicBgPlay* music = MusicBgPlay::main();
    if (!music) {
        Log::Debug("TTS Speak: no background-music player");
        return false;
    }
    // TTSCommon::TTSSpeechDidFinish tests the same key with the same default before it plays the
    // music again, so the two must change together.
    if (Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC, false)) music->Stop();
    SpeakWeb(text);
    // True means the gates were passed, not that sound was heard: the client may still be waiting
    // for its token or lack its settings.
    return true;
}

void TTS::SpeakWeb(const std::string& text) {
    if (ttsApi) ttsApi->SpeakWeb(text);
}
