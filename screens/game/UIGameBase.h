#pragma once
// The base of every game view of the framework game screen: the level change
// (with the place's own text table), the banner height reserved from the ad
// controller's report, interstitials after a win, share, screen recording
// with the side bar, the oppo game-centre button, music, and Back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "screens/gate/UIParentGate.h"
#include "uikit/view/UIView.h"

namespace engine {
class Button;
}
namespace Vantor::Game {
class UIButton;
}

class LanguageInternal;
class UIHomeSideBarVantorSDK;
struct ItemInfo;

class UIGameBase : public UIView {
    ENGINE_COMPONENT(UIGameBase)
public:
    using OnInitUIFinishDelegate = std::function<void()>;

    static constexpr int GAME_AD_INSERT_SHOW_STEP = 1;
    static constexpr int kRecordSeconds = 16;
    static constexpr const char* STR_KEYNAME_VIEWALERT_USER_GUIDE = "keyname_viewalert_user_guide";
    static constexpr const char* STR_KEYNAME_VIEWALERT_GAME_FINISH = "keyname_viewalert_game_finish";
    static constexpr const char* STR_KEYNAME_VIEWALERT_GOLD = "keyname_viewalert_gold";
    static constexpr const char* STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL = "keyname_viewalert_advideo_fail";
    static constexpr const char* kShareVideoTitle = "分享视频";

    UIGameBase();

    engine::Ref<UIHomeSideBarVantorSDK> uiHomeSideBar;
    engine::Ref<Vantor::Game::UIButton> btnShare;
    engine::Ref<engine::Button> btnMusic;
    bool isVideoRecording = false;
    bool isVideoRecordFinish = false;
    std::function<void()> onVideoRecordFinish;
    OnInitUIFinishDelegate callbackGameInitUIFinish;

    // The current place's text table (null until a level is shown, or when
    // the place names no usable table).
    static inline std::shared_ptr<LanguageInternal> languageGame;
    static inline int32_t gameMode = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateLanguage() override;
    void VisitFields(engine::FieldVisitor& v) override;

    virtual void OnRecordVideoFinish();
    virtual void OnUIShareDidClick(ItemInfo* item);
    virtual void UpdateLevel(int level);
    virtual void UpdatePlaceLevel(int level) {}
    virtual void PreLoadDataForWeb() {}
    virtual void OnClickBtnBack();
    virtual void OnGameAdKitFinish(int type, int status, const std::string& str);

    // The share button shows where the configuration shares (never in mini
    // programs), and always inside the editor.
    void Init();
    void ShowShare();
    void ShowAdVideoFailAlert();
    void StartRecordVideo();
    void OnShareVideo();
    void LoadSideBarVantor(bool isLeft);
    void ShowGameAppCenterOppo();
    void ShowParentGate(OnUIParentGateDidCloseDelegate callback);
    // Asks for an interstitial when the current level is a multiple of the
    // step (at least 1), or always; records the request in the game manager.
    void ShowAdInsert(int step, bool isAlways);
    void OnGameWinBase();
    void OnGameWinBase2(bool isAlways);
    void OnGameFailBase() {}
    void OnAdKitFinish(int type, int status, const std::string& str) { OnGameAdKitFinish(type, status, str); }
    void PlaySoundFromResource(const std::string& path);
    void LayoutChildBase();
    void UpdateBtnMusic();
    void OnClickBtnMusic();
    void OnClickBtnShare() { ShowShare(); }
};
