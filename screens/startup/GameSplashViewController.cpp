/*
 * Shows the splash view and then routes onward. The shared instance loads its prefab on creation,
 * ViewDidLoad builds the view from it, and the view calls GotoGame after its delay. With consent
 * in place GotoGame goes straight into the launch; otherwise it makes the consent page the root,
 * and that page's Agree button carries on with the same two calls.
 */
#include "screens/startup/GameSplashViewController.h"

#include "engine/core/Log.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/PrefabCache.h"
#include "foundation/AppPreLoad.h"
#include "screens/startup/DataPrivacy.h"
#include "screens/startup/PrivacyViewController.h"
#include "screens/startup/UIGameSplash.h"
#include "uikit/controller/NaviViewController.h"

GameSplashViewController& GameSplashViewController::main() {
    static GameSplashViewController* instance = [] {
        auto* c = new GameSplashViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

GameSplashViewController::GameSplashViewController() : UIViewController("GameSplashViewController") {}

void GameSplashViewController::Init() { uiPrefab = PrefabCache::main().LoadByKey("UIGameSplash"); }

void GameSplashViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
}

void GameSplashViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    // Tries the load again when creation left no prefab.
    if (!uiPrefab) Init();
    // A view of another type casts to null and is then logged as missing.
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIGameSplash*>(v);
    if (!ui) engine::Log::Error("GameSplashViewController no UIGameSplash template");
}

void GameSplashViewController::GotoGame() {
    if (DataPrivacy::main().isFinish()) {
        Common::OnPrivacyFinish();
        AppPreLoad::main().RunCheckApp();
        return;
    }
    if (AppSceneBase* root = AppSceneBase::main()) root->SetRootViewController(&PrivacyViewController::main());
    else engine::Log::Error("GameSplashViewController GotoGame: no scene root for the consent page");
}
