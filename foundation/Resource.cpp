/*
 * Forwards each call to the ResManager function of the same name, so a path changed there changes
 * here too and no state is kept.
 */
#include "foundation/Resource.h"

#include "foundation/ResManager.h"

std::string Resource::dirConfigData() { return ResManager::dirConfigData(); }
std::string Resource::dirData() { return ResManager::dirData(); }
std::string Resource::dirResource() { return ResManager::dirResource(); }
std::string Resource::dirPlugins() { return ResManager::dirPlugins(); }
std::string Resource::dirScript() { return ResManager::dirScript(); }
std::string Resource::dirBuild() { return ResManager::dirBuild(); }
