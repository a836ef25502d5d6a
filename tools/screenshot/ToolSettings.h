#pragma once
// The settings of the desktop tool build (tilematch_tool). The tool takes no
// program arguments of its own: a run with any argument is a command-line
// image job (CmdToolData::IsCmdMode), so everything else comes from these
// environment variables, read once at first use:
//
//   TM_TOOL_DATA           the app's data folder (stored preferences, cache)
//   TM_TOOL_RESOURCES      the packaged-content root the app runs on, which
//                          is also the project the editor's generators scan
//   TM_TOOL_OUTPUT         the output root's base (ResManager::dirProjectOutPut)
//   TM_TOOL_RESOURCE_DATA  the resource-data root's base (ResManager::dirResourceData)
//   TM_TOOL_EDITOR         "1": the editor switch (Platform2::isEditor)
//   TM_TOOL_DEVICES        the capture targets of a run, a comma list of
//                          device names or positions in the device table
//                          ("480p", "0,1", "icon,adhome"); every target when unset
//   TM_TOOL_PAGE_SECONDS   how long a page may take to report ready (app
//                          seconds, default 30) before the run stops
//   TM_TOOL_SECONDS        the longest run in app seconds (default 3600)
//   TM_TOOL_AUTO           "0": wait for the buttons instead of starting the
//                          automatic run
//   TM_TOOL_QUIT           "0": keep running when the automatic run is over
//                          (until TM_TOOL_SECONDS); it quits by default
//   TM_TOOL_LANGUAGE       the system language number
#include <string>
#include <vector>

class ToolSettings {
public:
    static ToolSettings& main();
    // Reads the environment again (tests).
    static void Reload();

    std::string dataDir, resourcesDir, outputDir, resourceDataDir;
    bool editor = false;
    std::vector<std::string> devices;
    double pageSeconds = 30;
    double runSeconds = 3600;
    bool autoRun = true;
    bool quitWhenDone = true;
    int language = -1;

    // Whether the device filter lets the target of this name and table
    // position through.
    bool AllowsDevice(const std::string& name, int index) const;

private:
    void Read();
};
