// Scenario commands of the framework game screen:
//   game_screen          puts up a navigation root whose first screen enters
//                        the game screen through GameManager::GotoGame, as a
//                        level click does
//   game_popup win|fail  opens the win or the fail popup over the screen (no
//                        screen of this app opens them)
#include <memory>

#include "engine/scenario/ScenarioRunner.h"
#include "foundation/AppSceneBase.h"
#include "screens/game/GameManager.h"
#include "screens/game/UIGameFail.h"
#include "screens/game/UIGameWin.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/popup/PopUpManager.h"

namespace {

const bool registered = [] {
    using engine::ScenarioRunner;
    ScenarioRunner::RegisterCommand("game_screen", [](const std::vector<std::string>& a) -> std::string {
        if (!a.empty()) return "game_screen takes no arguments";
        AppSceneBase* root = AppSceneBase::main();
        if (!root) return "there is no scene root";
        static NaviViewController* navi = new NaviViewController("GameScenarioNavi");
        static UIViewController* from = new UIViewController("GameScenarioFrom");
        navi->listController.clear();
        root->SetRootViewController(navi);
        navi->Push(from);
        Vantor::Game::GameManager::main().GotoGame(from);
        return "";
    });
    ScenarioRunner::RegisterCommand("game_popup", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1 || (a[0] != "win" && a[0] != "fail")) return "game_popup needs win or fail";
        PopUpManager* popups = PopUpManager::main();
        if (!popups) return "there is no popup manager";
        if (a[0] == "win")
            popups->ShowByKey<UIGameWin>("UIGameWin", nullptr, nullptr);
        else
            popups->ShowByKey<UIGameFail>("UIGameFail", nullptr, nullptr);
        return "";
    });
    return true;
}();

}  // namespace
