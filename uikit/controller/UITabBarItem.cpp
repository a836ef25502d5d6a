/*
 * Shows one tab's title and picture, and delays its click until a flip has had time to play.
 * OnClickBtnItem starts the flip and separately schedules OnAnimateEnd by name, which calls
 * callbackClick; the report therefore does not depend on whether a new flip began. The text colour
 * comes from two colour keys, chosen by SelectItem.
 */
#include "uikit/controller/UITabBarItem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "foundation/TextureUtil.h"
#include "uikit/controller/TabBarItemInfo.h"

ENGINE_REGISTER_COMPONENT(UITabBarItem);

UITabBarItem::UITabBarItem() {
    RegisterMethod("OnClickBtnItem", [this] { OnClickBtnItem(); });
    // Invoke in OnClickBtnItem uses this same string, so the two must stay equal.
    RegisterMethod("OnAnimateEnd", [this] { OnAnimateEnd(); });
}

void UITabBarItem::UpdateItem(const TabBarItemInfo& info) {
    if (auto* t = textTitle.get()) {
        // A text key takes precedence, and the plain title is used only when the key is blank.
        t->text = Common::isBlankString(info.keyTitle) ? info.title : GetTextOfKey(info.keyTitle);
        if (info.fontsize != 0) t->fontSize = info.fontsize;
    }
    keyColor = info.keyColor;
    keyColorSel = info.keyColorSel;
    // A blank picture name keeps the template's image.
    if (!Common::isBlankString(info.pic))
        if (auto* img = imageBg.get()) img->sprite = TextureUtil::CreateSpriteFromResource(info.pic);
    // Comes after the colour keys are stored, because SelectItem reads them. A new item starts out
    // unselected.
    SelectItem(false);
    LayOut();
}

void UITabBarItem::SelectItem(bool isSel) {
    if (auto* t = textTitle.get()) t->color = isSel ? GetColorOfKey(keyColorSel) : GetColorOfKey(keyColor);
}

void UITabBarItem::OnClickBtnItem() {
    StartAnimate();
    // Covers the turn away and the turn back: at the default 0.15 the click is reported after 0.3
    // s.
    Invoke("OnAnimateEnd", 2 * animaeTime);
}

void UITabBarItem::StartAnimate() {
    if (isActive) return;
    StartRoutine(Flip());
}

engine::Routine UITabBarItem::Flip() {
    ++flipCount;
    engine::GameObject* go = gameObject();
    // Each flip starts from zero, whatever angle the item had before.
    go->set_localEulerAngles({0, 0, 0});
    isActive = true;
    engine::tween::LocalRotate(go, {0, 90, 0}, animaeTime);
    float left = animaeTime;
    // Waits for the turn away to finish, so that the two rotations do not run on the object
    // together.
    while (left >= 0) {
        co_await engine::NextFrame();
        left -= engine::Time::deltaTime();
    }
    engine::tween::LocalRotate(go, {0, 0, 0}, animaeTime);
    isActive = false;
}

void UITabBarItem::OnAnimateEnd() {
    engine::Log::Debug("UITabBarItem OnClickBtnItem ");
    if (callbackClick) {
        engine::Log::Debug("UITabBarItem OnClickBtnItem 2");
        callbackClick(this);
    }
}

void UITabBarItem::UpdateLanguage() {
    engine::Log::Debug("UITabBarItem UpdateLanguage ");
    UIView::UpdateLanguage();
}

void UITabBarItem::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("animaeTime", animaeTime);
    v("imageBg", imageBg);
    v("textTitle", textTitle);
    v("keyColorSel", keyColorSel);
}
