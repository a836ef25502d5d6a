/*
 * Shows the button parts that its type calls for and sizes the button to its content. Awake
 * applies the stored type, and Start adjusts the video icon once the base class has started.
 * Changes of text or key end in LayOut, which runs the base pass before fitting the width to the
 * title or the size to the background picture. Missing parts are skipped, so a button may lack an
 * icon, title or background.
 */
#include "uikit/widget/UIButton.h"

#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneUtil.h"
#include "net/AppVersion.h"
#include "uikit/anim/AnimateButton.h"
#include "uikit/layout/LayOutSize.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"
#include "uikit/widget/WidgetRect.h"

namespace Vantor::Game {

ENGINE_REGISTER_COMPONENT(UIButton);

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
engine::GameObject* ObjOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }
}  // namespace

void UIButton::set_type(Type t) {
    type_ = t;
    engine::GameObject* bg = ObjOf(imageBg.get());
    engine::GameObject* icon = ObjOf(imageIcon.get());
    engine::GameObject* title = ObjOf(textTitle.get());
    // The background is shown for every type first; TEXT alone hides it again below.
    Show(bg, true);
    switch (t) {
    case Type::IMAGE:
    case Type::IMAGE_SWITCH:
        Show(icon, false);
        Show(title, false);
        break;
    case Type::IMAGE_TEXT:
        Show(icon, false);
        Show(title, true);
        break;
    case Type::IMAGE_ICON:
    case Type::IMAGE_ICON_SWITCH:
        Show(icon, true);
        Show(title, false);
        break;
    case Type::TEXT:
        Show(bg, false);
        Show(icon, false);
        Show(title, true);
        break;
    case Type::Video_Text:
        // This type goes through the views' own SetActive, which also lays them out. The icon's
        // final visibility is decided in ShowIconVideo.
        if (UIImage* i = imageIcon.get()) i->SetActive(true);
        if (UIText* tt = textTitle.get()) tt->SetActive(true);
        break;
    }
}

std::string UIButton::keyTextValue() const {
    UIText* t = textTitle.get();
    return t ? t->keyText : "";
}

void UIButton::set_keyText(const std::string& key) {
    if (UIText* t = textTitle.get()) t->set_keyText(key);
    // The new text may have another width, so the button is fitted again.
    LayOut();
}

std::string UIButton::text() const {
    UIText* t = textTitle.get();
    return t ? t->text() : "";
}

void UIButton::set_text(const std::string& s) {
    if (UIText* t = textTitle.get()) t->set_text(s);
    LayOut();
}

void UIButton::set_scale(float v) {
    for (engine::GameObject* go : {ObjOf(imageBg.get()), ObjOf(imageIcon.get()), ObjOf(textTitle.get())})
        if (go) go->set_localScale({v, v, 1});
}

// The type was stored without passing through set_type, so the parts are brought in line with it
// here.
void UIButton::Awake() {
    set_type(type_);
    LayOut();
}

void UIButton::Start() {
    UIView::Start();
    ShowIconVideo(AppVersion::appCheckHasFinished());
    // A second pass is needed because ShowIconVideo changes width ratios without laying anything
    // out.
    LayOut();
}

void UIButton::ShowIconVideo(bool isShow) {
    if (type_ != Type::Video_Text) return;
    engine::GameObject* icon = nodeIcon.get();
    engine::GameObject* txt = nodeText.get();
    if (!icon || !txt) return;
    if (auto* ly = icon->GetComponent<LayOutSize>()) ly->ratioW = kVideoIconRatio;
    icon->SetActive(isShow);
    if (auto* ly = txt->GetComponent<LayOutSize>()) ly->ratioW = isShow ? 1 - kVideoIconRatio : 1;
}

// Selected uses each picture's keyImage, unselected its keyImage2. The button's type is not
// checked.
void UIButton::UpdateSwitch(bool isSel) {
    isSwicthSelect = isSel;
    for (UIImage* img : {imageBg.get(), imageIcon.get()})
        if (img) img->UpdateImageByKey(isSel ? img->keyImage : img->keyImage2);
}

// Without an AnimateButton on the same object the callback is dropped.
void UIButton::SetClick(std::function<void()> call) {
    if (auto* ab = gameObject()->GetComponent<AnimateButton>()) ab->AddListener(std::move(call));
}

void UIButton::LayOut() {
    UIView::LayOut();
    auto* rt = engine::RectTransform::Of(gameObject());
    if (type_ == Type::IMAGE_TEXT || type_ == Type::TEXT) {
        UIText* t = textTitle.get();
        // For text types the size stays as the base pass left it unless the title is set to fit
        // its font width.
        if (!t || !t->isFitFontWidth) return;
        // The title is laid out first so that the width read below belongs to the current text.
        t->LayOut();
        // Offsets are recorded before the resize, since setting a size changes them; a stretched
        // rectangle gets them back afterwards.
        auto kept = WidgetRect::KeptOffsets::Of(rt);
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, t->width);
        kept.RestoreIfStretched(rt);
        AppSceneUtil::isNeedLayout = true;
        return;
    }
    if (type_ == Type::IMAGE && isFitImageSize) {
        auto kept = WidgetRect::KeptOffsets::Of(rt);
        // Starts from the present size, so a missing or empty texture leaves it as it is. A 200 by
        // 80 texture makes the button 200 by 80.
        engine::Vec2 size = rt->size();
        UIImage* bg = imageBg.get();
        engine::Image* el = bg ? bg->image.get() : nullptr;
        if (el && el->sprite)
            if (auto& tex = el->sprite->texture(); tex && tex->width() > 0 && tex->height() > 0)
                size = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        WidgetRect::SetSize(rt, size);
        kept.RestoreIfStretched(rt);
    }
}

void UIButton::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("imageIcon", imageIcon);
    v("textTitle", textTitle);
    v("nodeIcon", nodeIcon);
    v("nodeText", nodeText);
    v("isSwicthSelect", isSwicthSelect);
    v("isFitImageSize", isFitImageSize);
    v("type", type_);
}

}  // namespace Vantor::Game
