#pragma once
// One row of the coin shop: its title on a background that cycles through
// three colours, and a buy button shown only on pack rows.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "uikit/list/UICellItemBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIImage;

namespace Vantor::Game {
class UIButton;
}

class UIShopCellItem : public UICellItemBase {
    ENGINE_COMPONENT(UIShopCellItem)
public:
    static constexpr const char* strImageBg[] = {"SettingCellBgBlue", "SettingCellBgOringe", "SettingCellBgYellow"};

    UIShopCellItem();

    engine::Ref<UIImage> imageBg;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<Vantor::Game::UIButton> btnBuy;
    bool isDisable = false;
    engine::Color colorDisable{0.4f, 0.4f, 0.4f, 1};

    void UpdateItem(const std::vector<ItemInfo>& list) override;
    bool IsLock() override { return false; }
    void SetDisable(bool isDisable);
    void OnClickBtnBuy() {}

    void VisitFields(engine::FieldVisitor& v) override;
};
