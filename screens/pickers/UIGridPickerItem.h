#pragma once
// One icon of a picker grid: the entry's packaged picture above its title.
// The picture is drawn at its own pixel size, scaled to fit the item above
// the title.
#include "engine/core/Object.h"
#include "uikit/list/UICellItemBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIGridPickerItem : public UICellItemBase {
    ENGINE_COMPONENT(UIGridPickerItem)
public:
    static constexpr const char* strImageBg[] = {"SettingCellBgBlue", "SettingCellBgOringe", "SettingCellBgYellow"};

    engine::Ref<engine::Image> imageItem;
    engine::Ref<engine::Text> textItem;

    void UpdateItem(const std::vector<ItemInfo>& list) override;
    // Shows one entry: its title in the title colour and its picture.
    void UpdateInfo(const ItemInfo& info);
    bool IsLock() override { return false; }

    void VisitFields(engine::FieldVisitor& v) override;
};
