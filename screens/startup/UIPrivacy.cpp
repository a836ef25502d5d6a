/*
 * Loads the legal texts, fits them into a scroll area and acts on the user's choice. Awake sets up
 * the buttons and puts in the policy; Start then calls LayOut, which sizes the content box and
 * measures the text again. Agree and Disagree both branch on DataPrivacy::isShowInSetting, so that
 * flag must be right before the page wakes and stay so while it is open. The static helpers for
 * reading and fitting text also serve UIPrivacyDataGuide.
 */
#include "screens/startup/UIPrivacy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"
#include "foundation/AppPreLoad.h"
#include "screens/startup/DataPrivacy.h"
#include "screens/startup/PrivacyViewController.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIPrivacy);

namespace {

void ShowButton(const engine::Ref<Vantor::Game::UIButton>& b, bool on) {
    if (auto* p = b.get()) p->SetActive(on);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search string would match at every position and the loop would never end.
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Moves past the inserted text, so a replacement that itself contains the search string is
        // not replaced again without end.
        pos += to.size();
    }
    return text;
}

}  // namespace

UIPrivacy::UIPrivacy() {
    RegisterMethod("OnClickBtnYes", [this] { OnClickBtnYes(); });
    RegisterMethod("OnClickBtnNo", [this] { OnClickBtnNo(); });
    RegisterMethod("OnClickBtnPrivacy", [this] { OnClickBtnPrivacy(); });
    RegisterMethod("OnClickBtnUserAgreement", [this] { OnClickBtnUserAgreement(); });
}

std::string UIPrivacy::ReadPrivacyText(const std::string& name, bool replaceAppName) {
    std::string file = kPrivacyDir + name;
    auto text = FileUtil::ReadStringFromResources(file);
    if (!text) {
        engine::Log::Error("UIPrivacy missing privacy text " + file);
        return "";
    }
    return replaceAppName ? ReplaceAll(*text, "_sample_", Common::GetAppNameDisplay()) : *text;
}

std::string UIPrivacy::ParsePrivacy() { return ReadPrivacyText(Config::main().PrivacyPolicy(), true); }

std::string UIPrivacy::ParseUserAgreement() { return ReadPrivacyText(Config::main().UserAgreement(), true); }

void UIPrivacy::Awake() {
    UIView::Awake();
    // From settings there is nothing to refuse, so only Disagree is hidden; Agree stays as the way
    // to close.
    if (DataPrivacy::main().isShowInSetting) ShowButton(btnNo, false);
    ShowButton(btnUserAgreement, Platform2::isQQ);
    // Alone, the policy button sits in the middle of its row.
    if (!Platform2::isQQ)
        if (auto* b = btnPrivacy.get()) {
            auto* rt = engine::RectTransform::Of(b->gameObject());
            // Only x changes: a button at (-120, 40) moves to (0, 40).
            rt->set_anchoredPosition({0, rt->anchoredPosition().y});
        }
    SetScrollText(textView.get(), ParsePrivacy());
}

void UIPrivacy::Start() {
    UIView::Start();
    LayOut();
    Common::HostStartUpFinish();
}

void UIPrivacy::FitContent(UIView& view, engine::GameObject* objContent) {
    if (!objContent) return;
    engine::Rect f = view.frame();
    // A frame of 1000 by 600 gives a sizeDelta of 800 by 480.
    engine::RectTransform::Of(objContent)->set_sizeDelta({f.width * kContentScale, f.height * kContentScale});
}

void UIPrivacy::LayOut() {
    // The base layout runs on both sides of FitContent: once before the frame is read, and once
    // more with the content at its new size.
    UIView::LayOut();
    FitContent(*this, objContent.get());
    UIView::LayOut();
    // The wrapped height follows the new width.
    if (UIText* t = textView.get()) SetScrollText(t, t->text());
}

void UIPrivacy::SetScrollText(UIText* textView, const std::string& text) {
    if (!textView) return;
    textView->set_text(text);
    engine::Text* label = textView->gameObject()->GetComponent<engine::Text>();
    // The box that gets the height is the text widget's direct parent, so the widget must sit
    // right under the scrolled content.
    engine::GameObject* content = textView->gameObject()->parent();
    if (!label || !content) return;
    auto* rt = engine::RectTransform::Of(content);
    float width = rt->rect().width;
    // Without a width there is nothing to wrap to. The text is already set by now, and a later
    // LayOut fits the height.
    if (width <= 0) return;
    auto lines = engine::Text::BreakLines(text, label->font, label->fontSize, width);
    // Lines times line height times spacing, plus one font size of spare room: 10 lines of height
    // 30 at spacing 1 and font size 24 give 324. std::max keeps a font size of zero from reaching
    // LineHeight.
    float height = static_cast<float>(lines.size()) *
                       engine::FontLibrary::LineHeight(label->font, std::max(1, label->fontSize)) * label->lineSpacing +
                   label->fontSize;
    rt->set_sizeDelta({rt->sizeDelta().x, height});
}

void UIPrivacy::OnClickBtnYes() {
    auto& data = DataPrivacy::main();
    if (data.isShowInSetting) {
        // Opened from settings, the page writes no consent and does not start the launch again.
        PrivacyViewController::main().Close();
        return;
    }
    // Saved at once: the consent survives a kill during the launch.
    Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
    engine::Preferences::Save();
    if (engine::GameObject* c = objContent.get()) c->SetActive(false);
    // The same two calls, in the same order, as GameSplashViewController::GotoGame makes when
    // consent is already in place.
    Common::OnPrivacyFinish();
    AppPreLoad::main().RunCheckApp();
}

void UIPrivacy::OnClickBtnNo() {
    if (DataPrivacy::main().isShowInSetting) {
        PrivacyViewController::main().Close();
        return;
    }
    // Refusal stores nothing, so the consent key stays as it was and the next start-up can ask
    // again.
    Common::OnExit();
}

// This and the user-agreement button share one text widget: each press reads its file again and
// refits the height to the new text.
void UIPrivacy::OnClickBtnPrivacy() { SetScrollText(textView.get(), ParsePrivacy()); }

void UIPrivacy::OnClickBtnUserAgreement() { SetScrollText(textView.get(), ParseUserAgreement()); }

void UIPrivacy::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objContent", objContent);
    v("imageBoard", imageBoard);
    v("textView", textView);
    v("textTitle", textTitle);
    v("btnYes", btnYes);
    v("btnNo", btnNo);
    v("btnPrivacy", btnPrivacy);
    v("btnUserAgreement", btnUserAgreement);
}
