#pragma once
// The base of every home view: the background picture scaled to cover the
// canvas, the music and sound buttons, no-ad, share, settings and the exit
// flow on Back. Back on the home (no popup open over it):
//   "oppo", "xiaomi", "vivo": the channel's own exit (Common::OnAppExit);
//   "byte", "kuaishou": nothing;
//   else the exit alert (key name STR_KEYNAME_VIEWALERT_EXIT_APP), whose Yes
//   quits (Common::OnExit).
#include <string>

#include "screens/home/UIHomeBarBase.h"
#include "uikit/popup/PopViewController.h"

namespace engine {
class Button;
class Image;
class RawImage;
}  // namespace engine
class UIHomeSideBar;
class UIHomeCenterBar;
class UIHomeAppCenter;
class UIImage;
class UIText;
class UIViewAlert;
class UIParentGate;
struct ItemInfo;

class UIHomeBase : public UIHomeBarBase, public IPopViewControllerDelegate {
    ENGINE_COMPONENT(UIHomeBase)
public:
    static constexpr const char* kKeyAppCenter = "UIHomeAppCenter";
    static constexpr const char* kKeyCenterBar = "UIHomeCenterBar";
    static constexpr const char* kKeySideBar = "UIHomeSideBar";
    static constexpr float kTopBarHeight = 160;

    UIHomeBase();

    engine::Ref<UIHomeSideBar> uiHomeSideBar;
    engine::Ref<UIHomeCenterBar> uiHomeCenterBar;
    engine::Ref<UIHomeAppCenter> uiHomeAppCenter;
    engine::Ref<engine::RawImage> imageBg;
    engine::Ref<engine::Image> imageBgName, imageBg2, imageBgName2;
    engine::Ref<UIText> TextName, textTitle, textAppName;
    engine::Ref<engine::GameObject> uiPlay;
    engine::Ref<engine::Button> btnMusic, btnSound, btnAdVideo, btnShare;
    float topBarHeight = kTopBarHeight;
    // Exit requests handed to the channel or answered with the alert (diagnostics, tests).
    int exitRequestCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void LayOut() override;

    virtual void Init();
    void LoadAppCenter();
    void LoadCenterBar();
    void LoadSideBar();
    void CheckAppVersion();
    void OnAppExit();
    // The Back-key test, every frame.
    void UpdateBase();
    void UpdateBtns();
    static void UpdateBtnMusic(engine::Button* btn);
    static void UpdateBtnSound(engine::Button* btn);
    void DoClickBtnSetting();
    void DoBtnNoAdAlert();
    void DoBtnNoADIAP();
    void ShowMessageBox();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) override;
    void OnUIShareDidClick(ItemInfo* item);
    void OnAdKitCallBackVideo(int type, int status, const std::string& str);
    void OnPopViewControllerDidClose(PopViewController* controller) override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Instantiates a bar template of that key under the home with its
    // rectangle settings; null when there is none.
    engine::GameObject* LoadBar(const char* key);

private:
    bool overlayLastFrame_ = false;
};
