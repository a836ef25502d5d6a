/*
 * Fills in, arranges and answers a yes/no box. Both buttons lead to Answer, which closes the alert
 * through UIViewPop and then reports the choice; Remove and Hide close it without reporting.
 * Layout runs at Start and again after each text change.
 */
#include "uikit/popup/UIViewAlert.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UIViewAlert);

namespace {

void SetButtonTitle(engine::Button* btn, const std::string& title) {
    if (!btn) return;
    if (auto* t = btn->gameObject()->GetComponentInChildren<engine::Text>(true)) t->text = title;
}

}  // namespace

UIViewAlert::UIViewAlert() {
    RegisterMethod("OnClickBtnYes", [this] { OnClickBtnYes(); });
    RegisterMethod("OnClickBtnNo", [this] { OnClickBtnNo(); });
}

void UIViewAlert::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIViewAlert::SetText(const std::string& title, const std::string& msg, const std::string& yes,
                          const std::string& no) {
    if (auto* t = textTitle.get()) t->text = title;
    if (auto* t = textMsg.get()) t->text = msg;
    SetButtonTitle(btnYes.get(), yes);
    SetButtonTitle(btnNo.get(), no);
    LayOut();
}

void UIViewAlert::ShowBtnNo(bool isShow) {
    engine::Button* no = btnNo.get();
    if (!no) return;
    no->gameObject()->SetActive(isShow);
    engine::Button* yes = btnYes.get();
    if (!yes) return;
    auto* rectYes = engine::RectTransform::Of(yes->gameObject());
    // Kept from the first call, so that repeated calls always start from the same place. With Yes
    // at x = -100 and No at 100, a lone Yes goes to 0; computed from its current place, a second
    // call would move it on to 50.
    if (!yesHome_) yesHome_ = rectYes->anchoredPosition();
    engine::Vec2 place = *yesHome_;
    if (!isShow) place.x = (yesHome_->x + engine::RectTransform::Of(no->gameObject())->anchoredPosition().x) / 2;
    rectYes->set_anchoredPosition(place);
}

void UIViewAlert::Answer(bool isYes) {
    // Ignores a second press during the closing animation, so the callback gets one answer at
    // most.
    if (isClosing()) return;
    // Closing comes first, so the alert is already off the stack if the callback opens another
    // popup.
    Close();
    if (callback) {
        if (isYes) engine::Log::Debug("UIViewAlert OnClickBtnYes: Callback");
        callback(this, isYes);
    }
}

void UIViewAlert::OnClickBtnYes() { Answer(true); }
void UIViewAlert::OnClickBtnNo() { Answer(false); }

void UIViewAlert::LayOut() {
    UIView::LayOut();
    engine::Rect f = frame();
    engine::Log::Debug(engine::Log::Cat("UIViewAlert:frame=", f.x, ",", f.y, ",", f.width, ",", f.height));
    if (engine::GameObject* box = objContent.get()) {
        // A frame of 1000 by 600 gives a box side of 0.8 x 600 = 480.
        float side = kBoxScale * std::min(f.width, f.height);
        engine::RectTransform::Of(box)->set_sizeDelta({side, side});
    }
    // Runs a second time because the box has changed size since the first pass.
    UIView::LayOut();
}

void UIViewAlert::VisitFields(engine::FieldVisitor& v) {
    UIViewPop::VisitFields(v);
    v("objContent", objContent);
    v("imageBg", imageBg);
    v("imageBoard", imageBoard);
    v("textTitle", textTitle);
    v("textMsg", textMsg);
    v("btnYes", btnYes);
    v("btnNo", btnNo);
}
