/*
 * Fills a place cell from the list entry at its index: it hides the title, loads the picture and
 * decides on the video icon. An index outside the list leaves the cell as it was.
 */
#include "screens/level/UIPlaceCellItem.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "foundation/TextureUtil.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIPlaceCellItem);

bool UIPlaceCellItem::ShowsVideoIcon(const ItemInfo& info) {
    // This test comes first, so such an iOS build shows no icon even for a place marked isAd.
    if (Platform2::isiOS && Config::main().isNoIDFASDK()) return false;
    return info.isAd && !Common::noad();
}

void UIPlaceCellItem::UpdateItem(const std::vector<ItemInfo>& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[static_cast<size_t>(index)];
    if (UIText* t = textTitle.get()) t->gameObject()->SetActive(false);
    // The image the widget refers to is preferred, else one on the same object is used. With an
    // empty pic or no image at all, the picture is left alone.
    if (UIImage* bg = imageBg.get(); bg && !info.pic.empty())
        if (engine::Image* img = bg->image.get() ? bg->image.get() : bg->gameObject()->GetComponent<engine::Image>())
            TextureUtil::UpdateImageTexture(img, info.pic, true);
    if (UIImage* icon = imageIcon.get()) {
        // Set both ways, so a cell reused for another place drops or regains its icon.
        icon->gameObject()->SetActive(ShowsVideoIcon(info));
        icon->UpdateImageByKey(kImageKeyVideo);
    }
}

void UIPlaceCellItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("textTitle", textTitle);
    v("imageBg", imageBg);
    v("imageIcon", imageIcon);
}
