/*
 * Plays an audio address on the player that fits the platform and, for the media player, reports
 * the end of speech to TTSCommon.
 */
#include "platform/tts/TTSApiBase.h"

#include "engine/core/Log.h"
#include "foundation/AudioPlay.h"
#include "foundation/Platform2.h"
#include "platform/media/MediaPlayer.h"
#include "platform/tts/TTSCommon.h"

void TTSApiBase::PlayUrl(const std::string& url) {
    if (Platform2::isWinUWP) {
        auto& player = Vantor::Media::MediaPlayer::main();
        // Set before Open, so an event raised while opening already finds its receiver.
        player.callbackMediaPlayerEvent = [this](const std::string& status) { OnMediaPlayerEvent(status); };
        player.Open(url);
        return;
    }
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayUrl(url);
    else engine::Log::Error("TTS: no sound player, the speech is not played");
}

void TTSApiBase::OnMediaPlayerEvent(const std::string& status) {
    // Other statuses, such as "media_open", must not pass, or the music would resume while the
    // speech is still playing.
    if (status != Vantor::Media::MediaPlayer::EVENT_COMPLETE) return;
    if (TTSCommon* common = TTSCommon::main()) common->TTSSpeechDidFinish();
}
