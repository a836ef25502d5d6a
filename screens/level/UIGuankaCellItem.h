#pragma once
// One level of the level grid, by its index i against the furthest finished
// level f of the current place: past f + 1 locked (key "guanka_item_lock"),
// f + 1 the level to play ("guanka_item_playing"), both without the number;
// earlier levels unlocked ("guanka_item_unlock") with the number i + 1 at
// half the cell height.
#include "engine/core/Object.h"
#include "uikit/list/UICellItemBase.h"

class UIImage;
class UIText;

class UIGuankaCellItem : public UICellItemBase {
    ENGINE_COMPONENT(UIGuankaCellItem)
public:
    static constexpr const char* kImageKeyLock = "guanka_item_lock";
    static constexpr const char* kImageKeyPlaying = "guanka_item_playing";
    static constexpr const char* kImageKeyUnlock = "guanka_item_unlock";

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg, imageSel, imageIconLock;

    void UpdateItem(const std::vector<ItemInfo>& list) override;
    bool IsLock() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
