/*
 * Resolves tool folders by asking the common configuration on each call and supplying a default
 * for each setting. Nothing is cached here, and the product name feeds the default project roots.
 */
#include "foundation/AppsConfig.h"

#include "engine/core/Application.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"

std::string AppsConfig::NAME() { return Config::main().GetStringCommon("TOOL_PRODUCT_NAME", "TileMatch"); }

std::string AppsConfig::DIR_PRODUCT_PC_MAC() {
    return Config::main().GetStringCommon("TOOL_DIR_PRODUCT_MAC", "/Users/Shared/Products");
}

std::string AppsConfig::DIR_PRODUCT_PC_WIN() {
    return Config::main().GetStringCommon("TOOL_DIR_PRODUCT_WIN", "D:/Products");
}

std::string AppsConfig::ROOT_DIR_PC() {
    // The setting replaces the whole path, product name included. With neither setting present the
    // result is "/Users/Shared/Projects/TileMatch".
    if (Platform2::isDesktopPlayer && Platform2::isMac)
        return Config::main().GetStringCommon("TOOL_ROOT_DIR_MAC", "/Users/Shared/Projects/" + NAME());
    if (Platform2::isDesktopPlayer && Platform2::isWin)
        return Config::main().GetStringCommon("TOOL_ROOT_DIR_WIN", "D:/Projects/" + NAME());
    // Each GetLastDir call climbs one level, so "/data/app/files" leads to "/data".
    return FileUtil::GetLastDir(FileUtil::GetLastDir(engine::Application::persistentDataPath()));
}
