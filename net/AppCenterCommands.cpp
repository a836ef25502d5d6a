// Scenario commands of the promotion lists:
//   more_apps_show   shows the more-apps popup over the current screen.
//   more_apps_feed   hands the packaged more-apps list (icons on the
//                    configured file host) to the popup shown, whose own
//                    parser asks for nothing, so its cells can be looked at.
#include "engine/scenario/ScenarioRunner.h"
#include "net/AppCenterCommon.h"
#include "net/AppCenterData.h"
#include "net/MoreAppParser.h"
#include "net/MoreViewController.h"
#include "net/UIMoreAppController.h"

namespace {

const bool registered = [] {
    engine::ScenarioRunner::RegisterCommand("more_apps_show", [](const std::vector<std::string>&) -> std::string {
        MoreViewController::main().Show(nullptr, nullptr);
        return MoreViewController::main().uiMoreApp ? "" : "the more-apps popup has no view";
    });
    engine::ScenarioRunner::RegisterCommand("more_apps_feed", [](const std::vector<std::string>&) -> std::string {
        UIMoreAppController* ui = MoreViewController::main().uiMoreApp.get();
        if (!ui) return "the more-apps popup is not shown";
        HttpBytes bytes = AppCenterCommon::ReadFallback(AppCenterData::MoreFileName());
        if (!bytes) return "no packaged more-apps list";
        std::vector<ItemInfo> list;
        MoreAppParser::parserJson(*bytes, list);
        ui->OnMoreAppParserFinished(nullptr, list);
        return "";
    });
    return true;
}();

}  // namespace
