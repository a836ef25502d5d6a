#pragma once
// The framework game screen, pushed onto the navigation stack by
// GameManager::GotoGame. Each time it comes to the top it builds the game view
// of the configured game type (template key "UIGame" + the game type name),
// sizes the main world for no banner, prepares the ad banner, puts up the
// house-ad banner where that is enabled and may ask the user to rate the app.
// Leaving clears the main world and hides the banners.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UIAdBanner;
class UIGameBase;
class UIViewAlert;

class GameViewController : public PopViewController {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_COMMENT = "STR_KEYNAME_VIEWALERT_COMMENT";
    static constexpr const char* KEY_COMMENT = "key_comment_";
    static constexpr const char* KEY_COMMENT_LAST_TIME = "key_comment_last_time";
    static constexpr const char* kTemplateKeyPrefix = "UIGame";
    static constexpr const char* kAdBannerTemplate = "Prefab/AdKit/Banner/UIAdBanner";
    static constexpr const char* dirRootPrefab = "AppCommon/Prefab/Game";

    static GameViewController& main();

    GameViewController();

    // The game view's template (null when the game type has none) and the
    // house-ad banner's template and copy.
    std::shared_ptr<engine::Template> gameBasePrefab;
    std::shared_ptr<engine::Template> uiAdBannerPrefab;
    engine::Ref<UIAdBanner> uiAdBanner;
    std::string dirRootPrefabApp = "App/Prefab/Game";

    // The rating prompt was answered Yes this run.
    static inline bool isShowComment = false;
    static std::string gameType();
    // The live game view; null while the screen is not shown.
    static inline engine::Ref<UIGameBase> gameBase;

    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;

    // Builds the game screen again on its navigation stack: in place when it
    // is the top screen (the stack keeps one entry for it), else pushed.
    void PushAgain();
    void LoadGame();
    void LoadUIAdBanner();
    void GotoGame(const std::string& type);
    std::string GetGamePrefabName() const;
    bool EnableUIAdBanner() const;
    void DestroyUIAdBanner();
    // After a remove-ad purchase: the house-ad banner gives back its height
    // and goes.
    void OnRemoveAd();
    void ShowUserComment();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
};
