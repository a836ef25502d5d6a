/*
 * Arranges a picture and a caption inside its own rectangle according to type. Changes of type or
 * title end in LayOut, which measures the caption, shows both children and then places or hides
 * them for the type. Pictures that must fit a box are scaled by FitImage, not resized. Without
 * both children nothing is placed.
 */
#include "uikit/widget/UIImageText.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"
#include "uikit/widget/WidgetRect.h"

ENGINE_REGISTER_COMPONENT(UIImageText);

void UIImageText::set_type(Type t) {
    type_ = t;
    LayOut();
}

void UIImageText::Start() { LayOut(); }

// A new title has a new width, so the layout must be done again.
void UIImageText::UpdateTitle(const std::string& title) {
    if (UIText* t = textTitle.get()) t->set_text(title);
    LayOut();
}

void UIImageText::UpdateImageByKey(const std::string& key) {
    if (UIImage* i = imageBg.get()) i->UpdateImageByKey(key);
}

// Takes the smaller of the two ratios, so the whole picture fits with its proportions kept: a
// 400x100 texture in a 200x100 box gets min(0.5, 1) = 0.5. A missing or zero-sized texture returns
// early, which also avoids dividing by zero.
void UIImageText::FitImage(engine::Vec2 box) {
    UIImage* img = imageBg.get();
    engine::Image* el = img ? img->image.get() : nullptr;
    auto tex = el && el->sprite ? el->sprite->texture() : nullptr;
    if (!tex || tex->width() == 0 || tex->height() == 0) return;
    float s = std::min(box.x / tex->width(), box.y / tex->height());
    img->gameObject()->set_localScale({s, s, 1});
}

void UIImageText::LayOut() {
    UIView::LayOut();
    UIImage* img = imageBg.get();
    UIText* cap = textTitle.get();
    if (!img || !cap) return;
    engine::Vec2 size = engine::RectTransform::Of(gameObject())->size();
    float W = size.x, H = size.y;
    std::string capText = cap->text();
    // A blank caption takes the full width; otherwise the width is that of the text in Arial at
    // the caption's font size.
    float T = Common::isBlankString(capText)
                  ? W
                  : static_cast<float>(Common::GetStringLength(capText, "Arial", cap->fontSize()));
    auto* capRt = engine::RectTransform::Of(cap->gameObject());
    auto* imgRt = engine::RectTransform::Of(img->gameObject());
    // Both are switched on first, so a child hidden by an earlier IMAGE_ONLY or TEXT_ONLY comes
    // back when the type changes.
    cap->gameObject()->SetActive(true);
    img->gameObject()->SetActive(true);
    switch (type_) {
    case Type::IMAGE_TEXT:
        WidgetRect::SetSize(capRt, {T, H});
        capRt->set_anchoredPosition({0, 0});
        WidgetRect::SetSize(imgRt, {W, H});
        imgRt->set_anchoredPosition({0, 0});
        break;
    // The caption gets a strip 100 high at the bottom and the picture the rest. With H = 300 and
    // centred anchors, the caption sits at -150 + 50 = -100 and the picture, fitted into 200, at
    // 150 - 100 = 50.
    case Type::IMAGE_UP_TEXT_DOWN: {
        WidgetRect::SetSize(capRt, {T, 100});
        capRt->set_anchoredPosition({0, -H / 2 + 50});
        float h = capRt->size().y;
        FitImage({W, H - h});
        imgRt->set_anchoredPosition({0, H / 2 - (H - h) / 2});
        break;
    }
    case Type::IMAGE_ONLY:
        cap->gameObject()->SetActive(false);
        FitImage({W, H});
        imgRt->set_anchoredPosition({0, 0});
        break;
    case Type::TEXT_ONLY:
        img->gameObject()->SetActive(false);
        WidgetRect::SetSize(capRt, {T, H});
        capRt->set_anchoredPosition({0, 0});
        break;
    // Both children stay visible, with their template places.
    case Type::NONE:
        break;
    }
}

void UIImageText::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("textTitle", textTitle);
    v("type", type_);
}
