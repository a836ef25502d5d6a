/*
 * Answers from stored preferences and the package name.
 */
#include "foundation/standin/AppVersion.h"

#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"

bool AppVersion::appCheckHasFinished() { return engine::Preferences::GetInt("app_check_finished2", 0) != 0; }

bool AppVersion::appForPad() {
    std::string package = Common::GetAppPackage();
    // ".ipad" does not contain ".pad", so both are searched.
    return package.find(".pad") != std::string::npos || package.find(".ipad") != std::string::npos;
}
