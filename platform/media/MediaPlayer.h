#pragma once
// The native media player bridge (com.vantor.common.MediaPlayer): plays a
// sound or speech address outside the engine. `main` keeps the bridge object
// it took; the player's user sets callbackMediaPlayerEvent before Open, and a
// later user replaces an earlier one.
#include <functional>
#include <memory>
#include <string>

namespace Vantor::Media {

using OnMediaPlayerEventCallBack = std::function<void(const std::string& status)>;

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Open(const std::string& url) {}
    virtual void Close() {}
    virtual void Play() {}
    virtual void Pause() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.MediaPlayer";
    void Open(const std::string& url) override;
    void Close() override;
    void Play() override;
    void Pause() override;
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

class MediaPlayer {
public:
    static constexpr const char* EVENT_OPEN = "media_open";
    static constexpr const char* EVENT_COMPLETE = "media_complete";

    static MediaPlayer& main();
    static void ResetMain();

    std::unique_ptr<BasePlatformWrapper> platform;
    OnMediaPlayerEventCallBack callbackMediaPlayerEvent;

    void Init();
    void Open(const std::string& url);
    void Close();
    void Play();
    void Pause();
    void OnMediaPlayerEvent(const std::string& status);
};

}  // namespace Vantor::Media
