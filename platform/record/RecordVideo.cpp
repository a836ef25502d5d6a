/*
 * Hands recording and sharing requests to a wrapper made fresh for each call, so no recorder state
 * passes from Start to Pause or Stop through these classes. The wrapper's methods are empty, which
 * leaves the log lines and the shared-video flag as the visible effects.
 */
#include "platform/record/RecordVideo.h"

#include "engine/core/Log.h"
#include "foundation/DataApp.h"

using engine::Log;

namespace Vantor::RecordVideo {

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() { return std::make_unique<BasePlatformWrapper>(); }

RecordVideo& RecordVideo::main() {
    static RecordVideo instance;
    return instance;
}

void RecordVideo::Start(int second, OnRecordVideoFinishCallback callBackFinish) {
    Log::Debug("RecordVideo 1 Start second =" + std::to_string(second));
    auto p = PlatformWrapper::platform();
    if (!p) return;
    Log::Debug("RecordVideo 2 Start second =" + std::to_string(second));
    p->Start(second, std::move(callBackFinish));
}

void RecordVideo::Pause() { PlatformWrapper::platform()->Pause(); }

void RecordVideo::Stop() { PlatformWrapper::platform()->Stop(); }

void RecordVideo::Share(const std::string& title, const std::string& detail,
                        OnShareVideoFinishCallback callBackFinish) {
    // Set before the request and whatever its outcome, so true means that sharing was asked for,
    // not that it succeeded.
    DataApp::main().isShareVideo = true;
    PlatformWrapper::platform()->Share(title, detail, std::move(callBackFinish));
}

}  // namespace Vantor::RecordVideo
