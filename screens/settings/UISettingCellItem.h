#pragma once
// One settings row: its title, a background picture that cycles through three
// keys by row, and, for the music (3) and sound (4) rows, a switch showing
// and flipping the framework's stored switch.
#include <array>

#include "uikit/list/UICellItemBase.h"

class UIImage;
class UIText;
namespace Vantor::Game {
class UIButton;
}

class UISettingCellItem : public UICellItemBase {
    ENGINE_COMPONENT(UISettingCellItem)
public:
    static constexpr std::array<const char*, 3> strImageBg = {"SettingCellBgBlue", "SettingCellBgOringe",
                                                              "SettingCellBgYellow"};

    UISettingCellItem();

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg, imageArrow;
    engine::Ref<Vantor::Game::UIButton> btnSwitch;

    void UpdateItem(const std::vector<ItemInfo>& list) override;
    static bool IsShowSwitchButton(const ItemInfo& info) { return info.tag == 3 || info.tag == 4; }
    void ShowSwitchButton(bool isShow);
    void UpdateBtnSwitch(bool isSel);
    void CellSwitchDidClick();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
