/*
 * Builds folder paths from fixed names, the engine's folders and the tool settings. Nothing is
 * stored or created here: each call works the path out again, so it follows a setting changed
 * during the run. The paths carry no closing slash, so callers add their own separator.
 */
#include "foundation/ResManager.h"

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "foundation/Device.h"
#include "foundation/Platform2.h"
#include "foundation/CloudRes.h"
#include "tools/screenshot/ToolSettings.h"

std::string ResManager::dirGameRes() { return "GameRes"; }

std::string ResManager::dirGameData() { return "GameData"; }

std::string ResManager::dirCloudRes() {
    // This asks the cloud switch alone, not isCloudRes(). In the editor or in screenshot mode with
    // the switch off, isCloudRes() is true while the folder is still "GameRes/CloudRes".
    if (CloudRes::main().enable()) return engine::Application::temporaryCachePath() + "/CloudRes";
    return dirGameRes() + "/CloudRes";
}

bool ResManager::isCloudRes() {
    if (Platform2::isEditor || Device::main().isScreenShot) return true;
    return CloudRes::main().enable();
}

std::string ResManager::dirConfigData() { return "ConfigData"; }

std::string ResManager::dirData() { return engine::Resources::root(); }

std::string ResManager::dirResource() { return dirData() + "/Resources"; }

std::string ResManager::dirPlugins() { return dirData() + "/Plugins"; }

std::string ResManager::dirScript() { return dirData() + "/Script"; }

std::string ResManager::dirBuild() { return dirData() + "/Build"; }

std::string ResManager::dirProjectOutPut() {
    const std::string& dir = ToolSettings::main().outputDir;
    // A configured folder is used exactly as given, with no name added to it.
    return dir.empty() ? engine::Application::persistentDataPath() + "/ProjectOutPut" : dir;
}

std::string ResManager::dirResourceData() {
    const std::string& dir = ToolSettings::main().resourceDataDir;
    return dir.empty() ? engine::Application::persistentDataPath() + "/ResourceData" : dir;
}
