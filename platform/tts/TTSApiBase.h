#pragma once
// Base of the speech web clients: the text being spoken, and playing an
// audio address (the media player on Windows store builds, else the
// framework sound player).
#include <string>

class TTSApiBase {
public:
    virtual ~TTSApiBase() = default;

    std::string textSpeak;

    virtual std::string GetTextUrl(const std::string& text) { return ""; }
    virtual void SpeakWeb(const std::string& text) {}

    void PlayUrl(const std::string& url);
    // "media_complete" tells the speech receiver that the speech finished.
    void OnMediaPlayerEvent(const std::string& status);
};
