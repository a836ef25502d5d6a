/*
 * Speaks a text by building an audio address that carries an access token and handing it to
 * PlayUrl. SpeakWeb goes straight to SpeakInternal when a token is held; otherwise it starts a
 * token request, and OnTokenAnswer stores the token and speaks textSpeak. A non-null tokenRequest_
 * is the mark that a request is outstanding.
 */
#include "platform/tts/TTSApiBaidu.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/JsonUtil.h"

using engine::Log;

namespace {
std::string Setting(const char* key, const char* def = "") { return Config::main().GetStringCommon(key, def); }
}  // namespace

bool TTSApiBaidu::Configured() const {
    // TTS_CUID is not tested because GetTextUrl supplies a default for it.
    for (const char* key : {"TTS_TOKEN_HOST", "TTS_AUDIO_HOST", "TTS_API_KEY", "TTS_SECRET_KEY"})
        if (Common::BlankString(Setting(key))) return false;
    return true;
}

std::string TTSApiBaidu::EscapeText(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a negative signed char, a byte of 0x80 or more would make c >>
    // 4 index outside hex.
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half of the byte comes first: a space, 0x20, gives the digits 2 and 0, so
            // "%20", and the two bytes C3 A9 of "é" give "%C3%A9".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string TTSApiBaidu::TokenUrl() const {
    return Setting("TTS_TOKEN_HOST") + kTokenPath + "?grant_type=client_credentials&client_id=" +
           Setting("TTS_API_KEY") + "&client_secret=" + Setting("TTS_SECRET_KEY");
}

std::string TTSApiBaidu::GetTextUrl(const std::string& text) {
    return Setting("TTS_AUDIO_HOST") + kAudioPath + "?&lan=zh&cuid=" + Setting("TTS_CUID", "tm01") +
           "&ctp=1&tok=" + accessToken + "&tex=" + EscapeText(text);
}

void TTSApiBaidu::SpeakWeb(const std::string& text) {
    // Stored before any return, since OnTokenAnswer speaks this field: if "A" started the request
    // and "B" came meanwhile, it finds "B".
    textSpeak = text;
    if (!Common::BlankString(accessToken)) {
        SpeakInternal(text);
        return;
    }
    if (!Configured()) {
        Log::Error("TTS: the speech service is not configured (TTS_* settings): nothing is spoken");
        return;
    }
    if (tokenRequest_) return;  // the answer speaks the text now waiting
    tokenRequest_ = std::make_unique<HttpRequest>();
    tokenRequest_->isEnableCache = false;  // the answer is a credential
    tokenRequest_->Get2(TokenUrl(), [this](bool success, const HttpBytes& bytes) { OnTokenAnswer(success, bytes); });
}

void TTSApiBaidu::SpeakInternal(const std::string& text) { PlayUrl(GetTextUrl(text)); }

void TTSApiBaidu::OnTokenAnswer(bool success, const HttpBytes& bytes) {
    // The request is done with, but this runs inside its own callback: it
    // is kept until the next request replaces it.
    finishedRequest_ = std::move(tokenRequest_);
    // tokenRequest_ is null from here on, so whichever return is taken below, a later SpeakWeb can
    // start a new request.
    if (!success) {
        Log::Error("TTS: the token request failed: the text is not spoken");
        return;
    }
    if (bytes && !bytes->empty()) {
        auto root = JsonUtil::Parse(*bytes, "the speech token answer");
        if (root) accessToken = JsonUtil::GetString(*root, "access_token");
    }
    // One test covers an empty body, an unreadable answer and a blank token: in the first two,
    // accessToken still has the blank value that led to the request.
    if (Common::BlankString(accessToken)) {
        accessToken.clear();
        Log::Error("TTS: the token answer holds no access_token: the text is not spoken");
        return;
    }
    Log::Debug("TTS: token received");
    SpeakInternal(textSpeak);
}
