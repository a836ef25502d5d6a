#pragma once
// Screen recording: the game screens record the last seconds of play and
// share the clip. The Android build has no recorder: its bridge is the
// silent base, so a request reaches no Java class and no finish callback
// ever runs.
#include <functional>
#include <memory>
#include <string>

namespace Vantor::RecordVideo {

using OnRecordVideoFinishCallback = std::function<void(const std::string& videoPath)>;
using OnShareVideoFinishCallback = std::function<void(bool success)>;

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Start(int second, OnRecordVideoFinishCallback callBackFinish) {}
    virtual void Pause() {}
    virtual void Stop() {}
    virtual void Share(const std::string& title, const std::string& detail, OnShareVideoFinishCallback callBackFinish) {}
};

class PlatformWrapper {
public:
    // A new base object in the Android build (and everywhere here).
    static std::unique_ptr<BasePlatformWrapper> platform();
};

class RecordVideo {
public:
    static constexpr int kRecordSeconds = 16;
    static RecordVideo& main();

    void Start(int second, OnRecordVideoFinishCallback callBackFinish);
    void Pause();
    void Stop();
    // Marks the app record's shared-video flag, then shares.
    void Share(const std::string& title, const std::string& detail, OnShareVideoFinishCallback callBackFinish);
};

}  // namespace Vantor::RecordVideo
