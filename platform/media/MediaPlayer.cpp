/*
 * Forwards media commands from one lazily made player to a platform wrapper, which on Android
 * passes them to Java by method name. MediaPlayer::main builds the shared object and runs Init to
 * pick the wrapper, and each later command goes through that stored wrapper. Events come back
 * through OnMediaPlayerEvent to the callback a user has set.
 */
#include "platform/media/MediaPlayer.h"

#include "foundation/Platform2.h"
#include "platform/PlatformJava.h"

namespace Vantor::Media {

namespace {
void Call(const std::string& method, const engine::JavaArgs& args = {}) {
    platformjava::Call("MediaPlayer", AndroidWrapper::kClass, method, args);
}

std::unique_ptr<MediaPlayer>& Slot() {
    static std::unique_ptr<MediaPlayer> s;
    return s;
}
}  // namespace

void AndroidWrapper::Open(const std::string& url) { Call("Open", platformjava::Texts({url})); }
void AndroidWrapper::Close() { Call("Close"); }
void AndroidWrapper::Play() { Call("Play"); }
void AndroidWrapper::Pause() { Call("Pause"); }

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

MediaPlayer& MediaPlayer::main() {
    if (!Slot()) {
        Slot() = std::make_unique<MediaPlayer>();
        Slot()->Init();
    }
    return *Slot();
}

// References taken from main() dangle after this, and the next main() call builds a new player
// with no callback set.
void MediaPlayer::ResetMain() { Slot().reset(); }

void MediaPlayer::Init() { platform = PlatformWrapper::platform(); }

void MediaPlayer::Open(const std::string& url) {
    if (platform) platform->Open(url);
}
void MediaPlayer::Close() {
    if (platform) platform->Close();
}
void MediaPlayer::Play() {
    if (platform) platform->Play();
}
void MediaPlayer::Pause() {
    if (platform) platform->Pause();
}

void MediaPlayer::OnMediaPlayerEvent(const std::string& status) {
    // Calling an empty std::function would throw, so an event with no callback set is dropped.
    if (callbackMediaPlayerEvent) callbackMediaPlayerEvent(status);
}

}  // namespace Vantor::Media
