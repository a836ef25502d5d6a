/*
 * Supplies the handlers that bars and home views share, most of them thin calls into ShellActions
 * or a popup controller. A subclass binds its children by name and passes the returned buttons to
 * Show and the music and sound handlers. The no-ad path is the longest: gate, alert, then
 * OnUIViewAlertFinished, which starts the purchase; the purchase layer answers through the message
 * registered in Awake.
 */
#include "screens/home/UIHomeBarBase.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "net/MoreViewController.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/iap/IAP.h"
#include "screens/settings/SettingViewController.h"
#include "screens/settings/ShellActions.h"
#include "uikit/anim/AnimateButton.h"
#include "uikit/popup/UIViewAlert.h"
#include "uikit/widget/UIButton.h"

using Vantor::Game::UIButton;

ENGINE_REGISTER_COMPONENT(UIHomeBarBase);

UIHomeBarBase::UIHomeBarBase() = default;

void UIHomeBarBase::Awake() {
    UIView::Awake();
    RegisterMessage(Vantor::Game::IAP::kCallbackMethod, [this](const std::string& code) { IAPCallBack(code); });
}

UIButton* UIHomeBarBase::Bind(const std::string& childName, std::function<void()> onClick) {
    engine::GameObject* child = gameObject()->Find(childName);
    if (!child) return nullptr;
    if (onClick) {
        // AnimateButton comes first and the plain Button is only the substitute, so a child
        // carrying both runs the handler once per press. The result can be null even when a
        // handler was bound, if the child has no UIButton.
        if (auto* ab = child->GetComponent<AnimateButton>())
            ab->AddListener(onClick);
        else if (auto* b = child->GetComponent<engine::Button>())
            b->onClick.AddListener(onClick);
    }
    return child->GetComponent<UIButton>();
}

void UIHomeBarBase::Show(engine::Component* btn, bool isShow) {
    if (btn) btn->gameObject()->SetActive(isShow);
}

bool UIHomeBarBase::IsAdVideoShown() {
    if (Common::noad() || !AppVersion::appCheckHasFinished()) return false;
    // Both conditions must hold to hide the button: isGP on Android gives false, while isGP on
    // another platform still gives true.
    return !(Platform2::isAndroid && Config::main().isGP());
}

void UIHomeBarBase::OnClickBtnMusic(UIButton* btn) {
    // Flip first, then redraw, so the button shows the new setting.
    ShellActions::FlipMusic();
    ShellActions::UpdateBtnMusic(btn);
}

void UIHomeBarBase::OnClickBtnSound(UIButton* btn) {
    ShellActions::FlipSound();
    ShellActions::UpdateBtnSound(btn);
}

void UIHomeBarBase::OnClickBtnSetting(UIViewController* over) { SettingViewController::main().Show(over, nullptr); }

void UIHomeBarBase::OnClickBtnMore(UIViewController* over) { MoreViewController::main().Show(over, nullptr); }

void UIHomeBarBase::OnClickBtnShare() { ShellActions::ShowSharePicker(); }

void UIHomeBarBase::OnClickBtnAdVideo() { AdKitCommon::main().ShowAdVideo(false); }

void UIHomeBarBase::OnClickBtnNoAd() {
    // The gate and the alert are both answered later, when this bar may be gone, so the reference
    // is tested again at each step.
    engine::Ref<UIHomeBarBase> self(this);
    ShellActions::AfterGate([self] {
        if (self.get())
            ShellActions::ShowNoAdAlert([self](UIViewAlert* alert, bool isYes) {
                if (auto* s = self.get()) s->OnUIViewAlertFinished(alert, isYes);
            });
    });
}

void UIHomeBarBase::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    // A "no", a null alert or another alert's key does nothing here; UIHomeBase overrides this to
    // handle more keys.
    if (alert && isYes && alert->keyName == STR_KEYNAME_VIEWALERT_NOAD) ShellActions::BuyNoAd(gameObject()->name());
}

void UIHomeBarBase::IAPCallBack(const std::string& code) { Vantor::Game::IAP::main().IAPCallBackBase(code); }
