/*
 * Handles the click and the showing or hiding of a list item; subclasses fill in the content by
 * overriding UpdateItem, which only logs here.
 */
#include "uikit/list/UICellItemBase.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(UICellItemBase);

UICellItemBase::UICellItemBase() { RegisterMethod("OnItemClick", [this] { OnItemClick(); }); }

void UICellItemBase::UpdateItem(const std::vector<ItemInfo>& list) {
    engine::Log::Debug("UICellItemBase UpdateItem");
}

void UICellItemBase::ShowContent(bool isShow) {
    // Acts on objContent, not on the item's own object; without an objContent nothing changes.
    if (engine::GameObject* go = objContent.get()) go->SetActive(isShow);
}

void UICellItemBase::OnItemClick() {
    if (callbackClick) callbackClick(this);
}

void UICellItemBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objContent", objContent);
    v("tagValue", tagValue);
    v("isItemLock", isItemLock);
}
