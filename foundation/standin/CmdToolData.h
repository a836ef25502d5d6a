#pragma once
// The command-line image jobs' data. Until the job mode lands, the tool build
// keeps the program's arguments and job mode stays off: IsCmdMode answers
// false (a run given arguments logs that they were not read), no job file is
// read, so every job field keeps its default, and there is no job root.
// SetScreen and SaveScreen work, for the job pages.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "foundation/Common.h"
#include "foundation/TextureUtil.h"

class UIViewController;

class CmdToolData {
public:
    static CmdToolData& main() {
        static CmdToolData instance;
        return instance;
    }
    // The program's arguments, its own path first (the tool build's main).
    static inline std::vector<std::string> programArguments;

    std::string type, appid, apptitle, picBg, picIcon, picOutPut;
    int width = 0, height = 0, x = 0, y = 0, fontSize = 64, widthText = 0, heightText = 0;
    bool isHd = false;
    engine::Color color{0, 0, 0, 1};
    bool isCmdToolMode = false;

    bool IsCmdMode() const {
        if (programArguments.size() > 1)
            engine::Log::Warning("CmdToolData: job files are not read in this build; " +
                                 std::to_string(programArguments.size() - 1) + " program argument(s) ignored");
        return false;
    }
    // The root controller of job mode; none yet.
    UIViewController* RootController() { return nullptr; }

    void SetScreen(int w, int h) {
        if (w <= 0 || h <= 0 || (engine::Screen::width() == w && engine::Screen::height() == h)) return;
        engine::Screen::SetSize(w, h);
    }
    // The whole window to the job's output file; nothing for a blank one.
    void SaveScreen() {
        if (Common::BlankString(picOutPut)) return;
        if (auto tex = TextureUtil::GetTextureOfScreen()) TextureUtil::SaveTextureToFile(*tex, picOutPut);
    }
};
