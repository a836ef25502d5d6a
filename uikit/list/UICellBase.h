#pragma once
// One row of a reusable-cell list: a fixed number of item views side by side.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ItemInfo.h"
#include "engine/uilist/RecyclingTableCell.h"

class UICellItemBase;

class UICellBase : public engine::RecyclingTableCell {
    ENGINE_COMPONENT(UICellBase)
public:
    int totalItem = 0, rowIndex = 0, oneCellNum = 0;
    std::vector<engine::Ref<UICellItemBase>> listItem;

    // Gives every item of the row its index; items past the data hide their
    // content, the others show it and update from `list`.
    void UpdateItem(const std::vector<ItemInfo>& list);
    void AddItem(UICellItemBase* item);
    UICellItemBase* GetItem(int idx) const;
    void ClearAllItem();
};
