/*
 * Supplies the answers used when no platform class overrides them, and the cache-folder helper
 * that subclasses share.
 */
#include "foundation/CommonBasePlatformWrapper.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/Common.h"

std::string CommonBasePlatformWrapper::GetAppName() { return "TileMatch"; }

std::string CommonBasePlatformWrapper::GetCachePath() {
    return AppCacheUnder(engine::Application::temporaryCachePath());
}

std::string CommonBasePlatformWrapper::GetAppVersion() { return "1.0.0"; }

std::string CommonBasePlatformWrapper::GetAppPackage() { return "com.vantor.tilematch"; }

std::string CommonBasePlatformWrapper::GetChannelName() {
    return engine::Resources::AssetExists("channel/inmobi") ? "inmobi" : "appstore";
}

std::string CommonBasePlatformWrapper::AppCacheUnder(const std::string& dir) {
    if (Common::BlankString(dir)) return "";
    std::string path = dir + "/AppCache";
    std::error_code ec;
    // With an error_code a file system failure does not throw, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(path, ec);
    if (ec) engine::Log::Error("cannot create the cache folder " + path + ": " + ec.message());
    // Returned even after a failure, so a non-empty answer does not prove that the folder exists.
    return path;
}
