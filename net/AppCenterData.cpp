/*
 * Builds each list address from the configured base, a fixed directory and a file name that, for
 * the home and more lists, depends on the children's setting.
 */
#include "net/AppCenterData.h"

#include "foundation/Config.h"
#include "net/AppVersion.h"

AppCenterData& AppCenterData::main() {
    static AppCenterData instance;
    return instance;
}

std::string AppCenterData::BaseUrl() {
    return AppVersion::BaseUrl(Config::main().GetStringCommon("APP_CENTER_HOST", kDefaultHost));
}

std::string AppCenterData::HomeFileName() {
    return Config::main().APP_FOR_KIDS() ? "applist_home_kids.json" : "applist_home_minigame.json";
}

std::string AppCenterData::MoreFileName() {
    return Config::main().APP_FOR_KIDS() ? "applist_moreapp_kids.json" : "applist_moreapp_minigame.json";
}

// kDir begins and ends with a slash, so the base and file name join without adding one.
std::string AppCenterData::urlHomeGame() const { return BaseUrl() + kDir + HomeFileName(); }
std::string AppCenterData::urlMoreGame() const { return BaseUrl() + kDir + MoreFileName(); }
std::string AppCenterData::urlGame() const { return BaseUrl() + kDir + "app_game_page.json"; }
