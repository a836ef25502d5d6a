/*
 * Starts statistics with the caller's key or one read from Config, with "0" as its default,
 * through a wrapper that lives for that one call.
 */
#include "platform/stats/Tongji.h"

#include "engine/core/Log.h"
#include "foundation/Config.h"

namespace Vantor::Tongji {

std::unique_ptr<TongjiBasePlatformWrapper> TongjiPlatformWrapper::platform() {
    return std::make_unique<TongjiAndroidWrapper>();
}

}  // namespace Vantor::Tongji

void Tongji::Init() { Init(Config::main().GetString("APPTONGJI_ID", "0")); }

void Tongji::Init(const std::string& appKey) {
    engine::Log::Debug("Tongji Init");
    Vantor::Tongji::TongjiPlatformWrapper::platform()->Init(appKey);
}
