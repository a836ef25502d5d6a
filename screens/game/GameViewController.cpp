/*
 * Builds and takes down the game screen around cached templates. The first call of main() loads
 * them; ViewDidLoad then runs GotoGame, which creates the view, publishes it in the static
 * gameBase that GameManager reads, sets up the banners and may ask for a rating. LayOutView
 * applies the template's rectangle to that view again, and ViewDidUnLoad clears the world and the
 * banners. A rating answer comes back through OnUIViewAlertFinished, whose stored version and day
 * hold off later prompts.
 */
#include "screens/game/GameViewController.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Template.h"
#include "foundation/AppCommon.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataApp.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "platform/ads/UIAdBanner.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/game/UIGameBase.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/view/UIVantor.h"

using engine::Log;

GameViewController& GameViewController::main() {
    static GameViewController* instance = [] {
        auto* c = new GameViewController();
        c->LoadGame();
        c->LoadUIAdBanner();
        return c;
    }();
    return *instance;
}

GameViewController::GameViewController() : PopViewController("GameViewController") {}

std::string GameViewController::gameType() {
    // Read from Config once and then fixed, while GetGamePrefabName asks Config on every call.
    static const std::string type = Config::main().appKeyType();
    return type;
}

std::string GameViewController::GetGamePrefabName() const { return kTemplateKeyPrefix + Config::main().GameTypeName(); }

void GameViewController::LoadGame() {
    std::string key = GetGamePrefabName();
    gameBasePrefab = PrefabCache::main().LoadByKey(key);
    if (!gameBasePrefab) Log::Error("GameViewController: no game view template of key " + key);
}

// The order of the checks decides. Screenshot mode rules the banner out first; on iOS an
// unfinished app check then allows it even with enableBanner off; otherwise it needs both
// enableBanner and the editor.
bool GameViewController::EnableUIAdBanner() const {
    if (Device::main().isScreenShot) return false;
    if (Platform2::isiOS && !AppVersion::appCheckHasFinished()) return true;
    if (!AdKitCommon::main().enableBanner) return false;
    return Platform2::isEditor;
}

void GameViewController::LoadUIAdBanner() {
    if (EnableUIAdBanner()) uiAdBannerPrefab = PrefabCache::main().Load(kAdBannerTemplate);
}

void GameViewController::PushAgain() {
    if (!naviController) return;
    auto& list = naviController->listController;
    if (!list.empty() && list.back() == this) naviController->Replace(this);
    else naviController->Push(this);
}

void GameViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    if (naviController) naviController->HideNavibar(true);
    GotoGame(gameType());
}

// The type is only logged: the view comes from gameBasePrefab, whose key is built from Config. If
// no view can be made, the banner and rating steps still run.
void GameViewController::GotoGame(const std::string& type) {
    Log::Debug("GameViewController GotoGame type=" + type);
    engine::GameObject* root = objController.get();
    if (!gameBasePrefab) LoadGame();
    if (gameBasePrefab && root) {
        UIView* v = UIVantor::Instantiate(*gameBasePrefab, root);
        auto* game = dynamic_cast<UIGameBase*>(v);
        if (!game) {
            Log::Error("GameViewController: the game template's root is no game view");
            // The wrong object already exists under the root by now, so it has to be destroyed
            // here.
            if (v) engine::Destroy(v->gameObject());
        } else {
            // Set before Init, so that code running inside Init already finds the live view
            // through gameBase and GameManager::gameMode.
            gameBase = game;
            game->Init();
            game->SetController(this);
            ClonePrefabRectTransform(*gameBasePrefab, game->gameObject());
        }
    }
    if (AppSceneBase* scene = AppSceneBase::main()) scene->UpdateMainWorldRect(0);
    AdKitCommon::main().InitAdBanner();
    if (EnableUIAdBanner()) {
        // main() loads this template only if the banner was enabled at that moment, and the answer
        // may have changed since.
        if (!uiAdBannerPrefab) LoadUIAdBanner();
        // The banner hangs under the main canvas and not under this controller's root, so
        // ViewDidUnLoad has to destroy it separately.
        engine::GameObject* canvas = DataApp::main().mainCanvas();
        if (uiAdBannerPrefab && canvas) {
            if (engine::GameObject* go = uiAdBannerPrefab->Instantiate(canvas)) {
                uiAdBanner = go->GetComponent<UIAdBanner>();
                ClonePrefabRectTransform(*uiAdBannerPrefab, go);
            }
        }
    }
    ShowUserComment();
}

void GameViewController::ViewDidUnLoad() {
    PopViewController::ViewDidUnLoad();
    if (AppSceneBase* scene = AppSceneBase::main()) scene->ClearMainWorld();
    AdKitCommon::main().ShowAdBanner(false);
    DestroyUIAdBanner();
}

void GameViewController::LayOutView() {
    PopViewController::LayOutView();
    UIGameBase* game = gameBase.get();
    if (!gameBasePrefab || !game) return;
    ClonePrefabRectTransform(*gameBasePrefab, game->gameObject());
    game->LayOut();
}

void GameViewController::DestroyUIAdBanner() {
    if (UIAdBanner* banner = uiAdBanner.get()) engine::Destroy(banner->gameObject());
    // With the reference cleared, a second call finds no banner and does nothing.
    uiAdBanner = nullptr;
}

void GameViewController::OnRemoveAd() {
    // The banner's own close handling needs the live object, so it comes before the destruction.
    if (UIAdBanner* banner = uiAdBanner.get()) banner->OnClickBtnClose();
    DestroyUIAdBanner();
}

void GameViewController::ShowUserComment() {
    if (Platform2::isEditor || Platform2::isMiniProgram) return;
    if (!AppVersion::appCheckHasFinished()) return;
    // This flag covers the current run; the stored key below covers later runs of the same app
    // version.
    if (isShowComment) return;
    if (Common::GetBool(KEY_COMMENT + Common::GetAppVersion())) return;
    int day = Common::GetDayIndexOfUse();
    int last = engine::Preferences::GetInt(KEY_COMMENT_LAST_TIME, 0);
    // With no stored day, last is 0, so the day index itself must reach the step. After a Yes on
    // day 10, a new version asks again only once the index is at least a full step away from 10.
    if (std::abs(day - last) < AppCommon::USER_COMMENT_DAY_STEP) return;
    Language& lan = Language::main();
    ViewAlertManager::main().ShowFull(lan.GetString("STR_UIVIEWALERT_TITLE_USERCOMMENT"),
                                      lan.GetString("STR_UIVIEWALERT_MSG_USERCOMMENT"),
                                      lan.GetString("STR_UIVIEWALERT_YES_USERCOMMENT"),
                                      lan.GetString("STR_UIVIEWALERT_NO_USERCOMMENT"), true,
                                      STR_KEYNAME_VIEWALERT_COMMENT,
                                      [this](UIViewAlert* alert, bool isYes) { OnUIViewAlertFinished(alert, isYes); });
}

void GameViewController::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    // The alert may be null, in which case the manager's key name tells which prompt was answered.
    std::string name = alert ? alert->keyName : ViewAlertManager::main().keyName;
    // A No stores nothing, so the prompt can return the next time the screen is built.
    if (name != STR_KEYNAME_VIEWALERT_COMMENT || !isYes) return;
    std::string url = AppVersion::main().strUrlComment();
    if (Common::BlankString(url)) {
        Log::Warning("GameViewController: no rating address; the answer is not stored");
        return;
    }
    isShowComment = true;
    {
        // The version's flag and the day belong together: one durable save.
        engine::PreferencesBatch batch;
        Common::SetBool(KEY_COMMENT + Common::GetAppVersion(), true);
        engine::Preferences::SetInt(KEY_COMMENT_LAST_TIME, Common::GetDayIndexOfUse());
        engine::Preferences::Save();
    }
    // The batch's scope has ended by now, so the answer is saved before another app may come to
    // the front.
    engine::Application::OpenURL(url);
}
