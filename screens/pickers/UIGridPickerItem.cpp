/*
 * Fills one grid cell from the picker's list, using the cell's index to choose the entry. The
 * title is set first because its height decides how much room is left for the picture, which is
 * then scaled and moved into that room. An index outside the list leaves the cell as it was.
 */
#include "screens/pickers/UIGridPickerItem.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AppRes.h"
#include "foundation/TextureUtil.h"

using engine::RectTransform;

ENGINE_REGISTER_COMPONENT(UIGridPickerItem);

void UIGridPickerItem::UpdateItem(const std::vector<ItemInfo>& list) {
    if (index >= 0 && index < static_cast<int>(list.size())) UpdateInfo(list[index]);
}

void UIGridPickerItem::UpdateInfo(const ItemInfo& info) {
    float textH = 0;
    if (engine::Text* t = textItem.get()) {
        t->text = info.title;
        t->color = AppRes::colorTitle;
        textH = RectTransform::Of(t->gameObject())->size().y;
    }
    engine::Image* img = imageItem.get();
    if (!img) return;
    TextureUtil::UpdateImageTexture(img, info.pic, true);
    const auto tex = img->sprite ? img->sprite->texture() : nullptr;
    // Without a texture of positive size there is nothing to divide by, so scale and position stay
    // unchanged.
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
    // A width or height that is not set falls back to the cell's own rectangle.
    float w = width > 0 ? width : RectTransform::Of(gameObject())->size().x;
    float h = height > 0 ? height : RectTransform::Of(gameObject())->size().y;
    // The smaller ratio keeps the whole picture inside: a 256x384 cell with a title 64 high and a
    // 512x512 picture gives min(256/512, 320/512) = 0.5. A title taller than the cell gives 0, not
    // a negative scale that would flip the picture.
    float scale = std::min(w / tex->width(), std::max(0.0f, h - textH) / tex->height());
    img->gameObject()->set_localScale({scale, scale, 1});
    RectTransform::Of(img->gameObject())->set_anchoredPosition({0, textH / 2});
}

void UIGridPickerItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("imageItem", imageItem);
    v("textItem", textItem);
}
