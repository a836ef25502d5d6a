/*
 * Fills one row of a list: each item view learns its place in the whole list, and places past the
 * last entry hide their content instead of being removed.
 */
#include "uikit/list/UICellBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "uikit/list/UICellItemBase.h"

ENGINE_REGISTER_COMPONENT(UICellBase);

void UICellBase::UpdateItem(const std::vector<ItemInfo>& list) {
    engine::Log::Debug("UICellBase UpdateItem count=" + std::to_string(listItem.size()));
    for (size_t k = 0; k < listItem.size(); ++k) {
        UICellItemBase* item = listItem[k].get();
        if (!item) continue;
        // With oneCellNum 3 and totalItem 8, row 2 gets indexes 6, 7 and 8: the first two show,
        // the last hides.
        item->index = static_cast<int>(k) + rowIndex * oneCellNum;
        if (item->index < totalItem) {
            item->ShowContent(true);
            item->UpdateItem(list);
        } else {
            item->ShowContent(false);
        }
    }
}

void UICellBase::AddItem(UICellItemBase* item) { listItem.emplace_back(item); }

UICellItemBase* UICellBase::GetItem(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(listItem.size())) return nullptr;
    return listItem[idx].get();
}

void UICellBase::ClearAllItem() {
    // Emptying the list alone would leave the item objects in the scene.
    for (auto& r : listItem)
        if (UICellItemBase* item = r.get()) engine::Destroy(item->gameObject());
    listItem.clear();
}
