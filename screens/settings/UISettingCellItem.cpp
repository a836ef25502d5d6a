/*
 * Fills a settings row from the list entry at its index and lets the music and sound rows flip
 * their setting in place. The tag copied into tagValue steers everything after it: which stored
 * state is read, which picture the switch gets and what a press flips. ShellActions holds the
 * state itself, so the row only mirrors it.
 */
#include "screens/settings/UISettingCellItem.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "screens/settings/ShellActions.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UISettingCellItem);

UISettingCellItem::UISettingCellItem() {
    RegisterMethod("CellSwitchDidClick", [this] { CellSwitchDidClick(); });
}

void UISettingCellItem::Start() {
    UICellItemBase::Start();
    LayOut();
    Invoke("LayOut", 0.1f);
}

void UISettingCellItem::UpdateItem(const std::vector<ItemInfo>& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[index];
    if (UIText* t = textTitle.get()) t->set_text(info.title);
    // This must come before UpdateBtnSwitch below, which reads tagValue to choose between the
    // music and sound pictures. A reused row would otherwise be drawn with its former tag.
    tagValue = info.tag;
    bool isSwitch = IsShowSwitchButton(info);
    ShowSwitchButton(isSwitch);
    // Only tags 3 and 4 get here, so anything other than 3 means sound.
    if (isSwitch) UpdateBtnSwitch(info.tag == 3 ? ShellActions::IsMusicOn() : ShellActions::IsSoundOn());
    // The arrow and the switch exclude each other, and both are set on every fill because a reused
    // row may have shown the other one.
    if (UIImage* arrow = imageArrow.get()) arrow->gameObject()->SetActive(!isSwitch);
    if (UIImage* bg = imageBg.get()) bg->UpdateImageByKey(strImageBg[index % strImageBg.size()]);
    LayOut();
}

void UISettingCellItem::ShowSwitchButton(bool isShow) {
    if (auto* b = btnSwitch.get()) b->gameObject()->SetActive(isShow);
}

void UISettingCellItem::UpdateBtnSwitch(bool isSel) {
    ShellActions::UpdateBtnSwitch(btnSwitch.get(), isSel,
                                  tagValue == 3 ? ShellActions::kImageIconMusic : ShellActions::kImageIconSound);
    if (auto* b = btnSwitch.get()) b->isSwicthSelect = isSel;
}

void UISettingCellItem::CellSwitchDidClick() {
    // The value returned by the flip goes straight to the switch, so the picture follows the state
    // just set. A row with another tag does nothing.
    if (tagValue == 3) UpdateBtnSwitch(ShellActions::FlipMusic());
    if (tagValue == 4) UpdateBtnSwitch(ShellActions::FlipSound());
}

void UISettingCellItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("textTitle", textTitle);
    v("imageBg", imageBg);
    v("imageArrow", imageArrow);
    v("btnSwitch", btnSwitch);
}
