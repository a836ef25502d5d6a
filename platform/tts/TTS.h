#pragma once
// Text to speech through the web speech client. Speak speaks only once
// privacy consent is given and a background-music player exists; with the
// stored music switch on it stops the music first. A native speech bridge
// (com.vantor.tts.TTSBaidu "speakText") exists beside it; the facade does
// not use it.
#include <memory>
#include <string>

#include "platform/tts/TTSApiBaidu.h"

class TTSBasePlatformWrapper {
public:
    virtual ~TTSBasePlatformWrapper() = default;
    virtual void Speak(const std::string& text) {}
};

class TTSAndroidWrapper : public TTSBasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.tts.TTSBaidu";
    void Speak(const std::string& text) override;
};

class TTSPlatformWrapper {
public:
    static std::unique_ptr<TTSBasePlatformWrapper> platform();
};

class TTS {
public:
    static TTS& main();
    static void ResetMain();

    std::unique_ptr<TTSApiBase> ttsApi;

    void Init();
    // False when a gate held the text back.
    bool Speak(const std::string& text);
    // Without the gates.
    void SpeakWeb(const std::string& text);
};
