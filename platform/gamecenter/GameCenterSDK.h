#pragma once
// The channel game-centre bridge: static calls on
// com.vantor.common.GameCenterSDK. The Java layer replies to the object
// named by SetObjectInfo (GameCenterSDKCommon names its own) with
// "OnGameCenterSDKLoginSuccess", "OnGameCenterSDKLoginFail" and
// "OnAppQuitHost".
#include <memory>
#include <string>

namespace Vantor::Game {

namespace GameCenterSDKPlatform {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& objName) {}
    virtual void OnLogin() {}
    virtual void ShowMoreGame() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.GameCenterSDK";
    void SetObjectInfo(const std::string& objName) override;
    void OnLogin() override;
    void ShowMoreGame() override;
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace GameCenterSDKPlatform

class GameCenterSDK {
public:
    static void SetObjectInfo(const std::string& objName);
    static void OnLogin();
    static void ShowMoreGame();
};

}  // namespace Vantor::Game
