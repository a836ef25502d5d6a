/*
 * Has static functions only, so no instance is needed; game, cloud and tool output folders are
 * asked of ResManager itself.
 */
#pragma once
// Short forms of ResManager's folders.
#include <string>

class Resource {
public:
    static std::string dirConfigData();
    static std::string dirData();
    static std::string dirResource();
    static std::string dirPlugins();
    static std::string dirScript();
    static std::string dirBuild();
};
