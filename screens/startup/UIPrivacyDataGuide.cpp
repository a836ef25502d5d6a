/*
 * Shows the data guide in a popup and records agreement under a key of its own, apart from the
 * consent key of UIPrivacy. Reading, wrapping and sizing the text go through UIPrivacy's static
 * helpers, on waking and again at each layout. Each of the three buttons closes the popup; they
 * differ in what is saved before and what follows.
 */
#include "screens/startup/UIPrivacyDataGuide.h"

#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/ConfigPrefab.h"
#include "screens/startup/UIPrivacy.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIPrivacyDataGuide);

UIPrivacyDataGuide::UIPrivacyDataGuide() {
    RegisterMethod("OnClickBtnYes", [this] { OnClickBtnYes(); });
    RegisterMethod("OnClickBtnNo", [this] { OnClickBtnNo(); });
    RegisterMethod("OnClickBtnPrivacy", [this] { OnClickBtnPrivacy(); });
}

std::string UIPrivacyDataGuide::ParsePrivacy() {
    // Passing false shows the text as packaged, with no app name put in.
    return UIPrivacy::ReadPrivacyText(Config::main().PrivacyDataGuide(), false);
}

void UIPrivacyDataGuide::Awake() {
    UIViewPop::Awake();
    UIPrivacy::SetScrollText(textView.get(), ParsePrivacy());
}

void UIPrivacyDataGuide::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIPrivacyDataGuide::LayOut() {
    UIView::LayOut();
    UIPrivacy::FitContent(*this, objContent.get());
    UIView::LayOut();
    // The line count depends on the content's width, so the height is worked out again after
    // FitContent.
    if (UIText* t = textView.get()) UIPrivacy::SetScrollText(t, t->text());
}

void UIPrivacyDataGuide::OnClickBtnYes() {
    Common::SetBool(KEY_DISABLE_UIPrivacyDataGuide, true);
    // Written out before the popup closes, so the answer is saved before OnPrivacyFinish runs.
    // Unlike Agree in UIPrivacy, this does not run the app check.
    engine::Preferences::Save();
    Close();
    Common::OnPrivacyFinish();
}

void UIPrivacyDataGuide::OnClickBtnNo() {
    Close();
    Common::OnExit();
}

void UIPrivacyDataGuide::OnClickBtnPrivacy() {
    // The guide closes unanswered here: its key is not written, and the policy page opens in its
    // place.
    Close();
    ShowPrivacy();
}

void UIPrivacyDataGuide::ShowPrivacy() {
    PopUpManager* pop = PopUpManager::main();
    if (!pop) return;
    pop->Show<UIPrivacy>(ConfigPrefab::main().GetPrefab("UIPrivacy"), [](UIPrivacy*) {}, [](UIViewPop*) {}, true);
}

void UIPrivacyDataGuide::VisitFields(engine::FieldVisitor& v) {
    UIViewPop::VisitFields(v);
    v("objContent", objContent);
    v("imageBoard", imageBoard);
    v("textView", textView);
    v("textTitle", textTitle);
    v("btnYes", btnYes);
    v("btnNo", btnNo);
}
