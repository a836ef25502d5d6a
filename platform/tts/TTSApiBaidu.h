#pragma once
// The web speech client. It gets an access token by the client-credentials
// grant, then plays the service's text-to-audio address for the text. The
// hosts, the client id and secret and the device id are settings of the
// common configuration: "TTS_TOKEN_HOST", "TTS_AUDIO_HOST", "TTS_API_KEY",
// "TTS_SECRET_KEY" and "TTS_CUID"; with one of the first four blank nothing
// is spoken (one log line).
//
// The secret and the token are credentials: the token request goes out
// without the response cache (so no cache file ever holds the token), only
// one token request is outstanding at a time, and neither value reaches a
// log line (addresses are logged masked). A text spoken while the token
// request is outstanding replaces the one waiting, so only the last is
// spoken when the token arrives; a failed or unreadable token answer drops
// the waiting text, and the next text asks again. The token is kept for the
// rest of the run.
#include <memory>
#include <string>

#include "net/HttpRequest.h"
#include "platform/tts/TTSApiBase.h"

class TTSApiBaidu : public TTSApiBase {
public:
    static constexpr const char* kTokenPath = "/oauth/2.0/token";
    static constexpr const char* kAudioPath = "/text2audio";

    std::string accessToken;

    std::string GetTextUrl(const std::string& text) override;
    void SpeakWeb(const std::string& text) override;
    // Plays the text's address at once (the token must be there).
    void SpeakInternal(const std::string& text);

    std::string TokenUrl() const;
    bool tokenRequestPending() const { return tokenRequest_ != nullptr; }

    // RFC 3986 percent-encoding of the text's UTF-8 bytes: letters, digits
    // and "-._~" stay, every other byte becomes %XX.
    static std::string EscapeText(const std::string& text);

private:
    void OnTokenAnswer(bool success, const HttpBytes& bytes);
    bool Configured() const;
    std::unique_ptr<HttpRequest> tokenRequest_, finishedRequest_;
};
