#pragma once
// The game-centre receiver on the scene root's object. At wake it becomes
// `main` (the first that wakes) and names its own object to the Java layer,
// which then sends it:
//   "OnGameCenterSDKLoginSuccess"  closes the login popup when one is open;
//   "OnGameCenterSDKLoginFail"     shows the login popup (template key
//                                  "UIGameCenterSDKLogin") over the dark panel;
//   "OnAppQuitHost"                quits the application.
#include "engine/core/Component.h"

class GameCenterSDKCommon : public engine::Component {
    ENGINE_COMPONENT(GameCenterSDKCommon)
public:
    static constexpr const char* kPrefabKey = "UIGameCenterSDKLogin";
    static GameCenterSDKCommon* main();

    void OnLogin();
    void ShowMoreGame();
    void OnGameCenterSDKLoginSuccess();
    void OnGameCenterSDKLoginFail();
    void OnAppQuitHost();

    void Awake() override;
    void OnDestroy() override;
};
