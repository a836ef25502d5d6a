/*
 * Keeps the first TTSCommon that wakes as the shared instance and brings the background music back
 * after speech, whether the finish arrives as a message or as a direct call from TTSApiBase.
 */
#include "platform/tts/TTSCommon.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/AppString.h"
#include "foundation/Common.h"
#include "foundation/MusicBgPlay.h"

ENGINE_REGISTER_COMPONENT(TTSCommon);

namespace {
engine::Ref<TTSCommon>& Slot() {
    static engine::Ref<TTSCommon> s;
    return s;
}
}  // namespace

TTSCommon* TTSCommon::main() { return Slot().get(); }

void TTSCommon::Awake() {
    if (!Slot().get()) Slot() = this;
    RegisterMessage("TTSSpeechDidStart", [this](const std::string&) { TTSSpeechDidStart(); });
    RegisterMessage("TTSSpeechDidFinish", [this](const std::string&) { TTSSpeechDidFinish(); });
}

void TTSCommon::OnDestroy() {
    // Other live instances do not take over: main() returns null until another one wakes.
    if (Slot().get() == this) Slot() = nullptr;
}

void TTSCommon::TTSSpeechDidFinish() {
    if (!Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC, false)) return;
    if (MusicBgPlay* music = MusicBgPlay::main()) music->Play();
}
