#pragma once
// What the home bars and the home views share: binding a named child's button to a handler, the
// music, sound, settings, more, share, ad-video and no-ad effects, the no-ad
// alert's answer and the purchase layer's "IAPCallBack".
#include <functional>
#include <string>

#include "uikit/view/UIView.h"

class UIViewAlert;
class UIViewController;
namespace Vantor::Game {
class UIButton;
}

class UIHomeBarBase : public UIView {
    ENGINE_COMPONENT(UIHomeBarBase)
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_NOAD = "STR_KEYNAME_VIEWALERT_NOAD";
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";

    UIHomeBarBase();

    // The kit button of the child of that name, its press bound to `onClick`;
    // null (nothing bound) when the bar has no such child.
    Vantor::Game::UIButton* Bind(const std::string& childName, std::function<void()> onClick);
    // Shown or hidden; a missing button is skipped.
    static void Show(engine::Component* btn, bool isShow);
    // The ad-video button's rule: hidden for ad-free users, while the store
    // review lasts and in Android Google Play builds.
    static bool IsAdVideoShown();
    // The More button's rule: hidden in every case (the earlier conditions
    // still hide it: review, huawei or Google Play on Android, iOS, mini programs).
    static bool IsMoreShown() { return false; }

    void OnClickBtnMusic(Vantor::Game::UIButton* btn);
    void OnClickBtnSound(Vantor::Game::UIButton* btn);
    // `over` null: the popup goes over the scene root's root screen.
    void OnClickBtnSetting(UIViewController* over = nullptr);
    void OnClickBtnMore(UIViewController* over = nullptr);
    void OnClickBtnShare();
    void OnClickBtnAdVideo();
    // Children's build: the parental gate first; then the no-ad alert.
    void OnClickBtnNoAd();
    virtual void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
    void IAPCallBack(const std::string& code);

    void Awake() override;
};
