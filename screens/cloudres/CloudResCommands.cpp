// Scenario commands of the launch and the cloud-resource screen:
//   launch_multi_scene true|false   sets the scene root's multi-scene mode
//                                   (before its first frame, as its scene
//                                   data would)
//   cloud_res_pack PATH VERSION     the cloud-resource configuration of a
//                                   build with the pack at PATH on the version
//                                   server and the packaged pack VERSION
#include "engine/scenario/ScenarioRunner.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Config.h"
#include "foundation/JsonUtil.h"
#include "net/AppVersion.h"

namespace {

const bool registered = [] {
    using engine::ScenarioRunner;
    ScenarioRunner::RegisterCommand("launch_multi_scene", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1 || (a[0] != "true" && a[0] != "false")) return "launch_multi_scene needs true or false";
        AppSceneBase* root = AppSceneBase::main();
        if (!root) return "there is no scene root";
        root->multiScene = a[0] == "true";
        return "";
    });
    ScenarioRunner::RegisterCommand("cloud_res_pack", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 2 || a[0].empty() || a[0][0] != '/') return "cloud_res_pack needs /PATH VERSION";
        Config& c = Config::main();
        nlohmann::json j = {{"zip", {{"url", AppVersion::BaseUrl(c.versionServerHost()) + a[0]}}}, {"version", a[1]}};
        c.rootJsonCloudRes = JsonUtil::Parse(j.dump(), "cloud_res_pack");
        return c.rootJsonCloudRes ? "" : "cannot set the cloud-resource configuration";
    });
    return true;
}();

}  // namespace
