// Scenario commands of the store screenshot tool:
//   screenshot_tool DEVICES            runs the app as the tool build's
//                                      screenshot tool (before the scene root's
//                                      first frame), on the targets of the
//                                      comma list (TM_TOOL_DEVICES)
//   expect_screenshot_run STATE        the automatic run is running, finished
//                                      or failed
//   screenshot_tool_page NAME cn|en HD shows the capture page of that target
//                                      (HD 0 or 1) without the tool's controls
//   expect_shot FILE W H               a file of the output root (or, as
//                                      "resdata/FILE", of the resource-data
//                                      root) is a W x H picture
#include <sstream>

#include "engine/render/Texture.h"
#include "engine/scenario/ScenarioRunner.h"
#include "foundation/Platform2.h"
#include "tools/screenshot/ToolSettings.h"
#include "tools/screenshot/UIScreenShotController.h"

namespace {

using Args = std::vector<std::string>;

std::string StartTool(const Args& a) {
    if (a.size() != 1) return "screenshot_tool needs a comma list of targets";
    Platform2::isDesktopPlayer = true;
    Platform2::isPC = true;
    ToolSettings& s = ToolSettings::main();
    s.devices.clear();
    std::stringstream list(a[0]);
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) s.devices.push_back(item);
    s.autoRun = true;
    s.quitWhenDone = false;
    return "";
}

std::string ExpectRun(const Args& a) {
    using S = UIScreenShotController::RunState;
    static const char* names[] = {"idle", "running", "finished", "failed"};
    if (a.size() != 1) return "expect_screenshot_run needs idle, running, finished or failed";
    std::string now = names[static_cast<int>(UIScreenShotController::lastRunState)];
    if (now == a[0]) return "";
    std::string why = UIScreenShotController::lastRunState == S::Failed ? ": " + UIScreenShotController::lastFailure : "";
    return "the screenshot run is " + now + why + ", not " + a[0];
}

std::string ShowPage(const Args& a) {
    if (a.size() != 3) return "screenshot_tool_page needs NAME cn|en 0|1";
    UIScreenShotController* ui = UIScreenShotController::main();
    if (!ui) return "the screenshot tool is not running";
    for (int i = 0; i < static_cast<int>(ui->listDevice.size()); ++i) {
        const ScreenShotInfo& d = ui->listDevice[i];
        if (d.name == a[0] && (d.lan == Chinese ? "cn" : "en") == a[1] && d.isHd == (a[2] == "1")) {
            ui->indexScreenShot = 0;
            ui->GotoDevice(i);
            ui->ShowScreenShotUI(false);
            return "";
        }
    }
    return "no target " + a[0] + " " + a[1] + " " + a[2] + " in this run";
}

std::string ExpectShot(const Args& a) {
    if (a.size() != 3) return "expect_shot needs FILE W H";
    const std::string prefix = "resdata/";
    std::string file = a[0].rfind(prefix, 0) == 0 ? UIScreenShotController::ResourceDataRoot() + "/" + a[0].substr(prefix.size())
                                                  : UIScreenShotController::OutputRoot() + "/" + a[0];
    auto tex = engine::Texture::LoadFile(file);
    if (!tex) return "no picture " + file;
    std::string size = std::to_string(tex->width()) + " x " + std::to_string(tex->height());
    if (size != a[1] + " x " + a[2]) return file + " is " + size + ", not " + a[1] + " x " + a[2];
    return "";
}

const bool registered = [] {
    engine::ScenarioRunner::RegisterCommand("screenshot_tool", StartTool);
    engine::ScenarioRunner::RegisterCommand("expect_screenshot_run", ExpectRun);
    engine::ScenarioRunner::RegisterCommand("screenshot_tool_page", ShowPage);
    engine::ScenarioRunner::RegisterCommand("expect_shot", ExpectShot);
    return true;
}();

}  // namespace
