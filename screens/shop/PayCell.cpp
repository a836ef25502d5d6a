/*
 * Maps the fixed positions of a grid row to entries of the full list and shows only as many items
 * as the row has. Items are registered with AddItem or directly in dicItems, then SetRowNumber
 * must run before UpdateItem, which relies on the indexes and shown count it sets.
 */
#include "screens/shop/PayCell.h"

#include "engine/serial/ComponentRegistry.h"
#include "screens/shop/PayCellItem.h"

ENGINE_REGISTER_COMPONENT(PayCell);
ENGINE_REGISTER_COMPONENT(PayCellItem);

void PayCell::SetRowNumber(int row, int itemNum, int displayNum) {
    cellIndex = row;
    cellItemNum = itemNum;
    cellDisplayItemNum = displayNum;
    for (auto& [position, ref] : dicItems) {
        PayCellItem* item = ref.get();
        if (!item) continue;
        // With four items per row, position 1 of row 2 gets index 9. If two are shown, positions 2
        // and 3 are hidden.
        item->index = position + row * itemNum;
        item->Hide(position >= displayNum);
    }
}

void PayCell::AddItem(int position, PayCellItem* item) {
    dicItems[position] = item;
    UICellBase::AddItem(item);
}

void PayCell::UpdateItem(const std::vector<ItemInfo>& list) {
    for (auto& [position, ref] : dicItems) {
        PayCellItem* item = ref.get();
        if (!item || position >= cellDisplayItemNum) continue;
        if (item->index >= 0 && item->index < static_cast<int>(list.size())) item->UpdateInfo(list[item->index]);
    }
}
