#pragma once
// Names of the resource folders and the folder paths built from them.
#include <string>

class ResManager {
public:
    // "GameRes" and "GameData" on a device.
    static std::string dirGameRes();
    static std::string dirGameData();
    // The downloaded cloud resources: the temporary-cache folder + "/CloudRes"
    // when cloud resources are on, else dirGameRes() + "/CloudRes".
    static std::string dirCloudRes();
    // Whether downloaded plain files stand in for packaged assets: inside the
    // editor and in screenshot mode always, else while cloud resources are on.
    static bool isCloudRes();
    static std::string dirConfigData();

    // Desktop-tool folders of the build machine: the packaged-content folder
    // of the source tree and its tool sub-folders.
    static std::string dirData();
    static std::string dirResource();
    static std::string dirPlugins();
    static std::string dirScript();
    static std::string dirBuild();
    // The tool build's output folders (ToolSettings: TM_TOOL_OUTPUT and
    // TM_TOOL_RESOURCE_DATA), else "ProjectOutPut" and "ResourceData" in the
    // app's data folder. The screenshot tools add the app type and key name.
    static std::string dirProjectOutPut();
    static std::string dirResourceData();
};
