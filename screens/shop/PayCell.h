#pragma once
// A row of the pay grid: four PayCellItems side by side, those past the
// number shown on the row hidden.
#include <map>

#include "engine/core/Object.h"
#include "uikit/list/UICellBase.h"

namespace engine {
class Image;
}

class PayCellItem;

class PayCell : public UICellBase {
    ENGINE_COMPONENT(PayCell)
public:
    engine::Ref<engine::Image> imageBg;
    int cellDisplayItemNum = 0, cellItemNum = 0, cellIndex = 0;
    std::map<int, engine::Ref<PayCellItem>> dicItems;

    // Row `row` of `itemNum` items, `displayNum` of them shown: the items get
    // their indexes and those past the shown count hide.
    void SetRowNumber(int row, int itemNum, int displayNum);
    void AddItem(int position, PayCellItem* item);
    // Fills every shown item whose index lies inside the list.
    void UpdateItem(const std::vector<ItemInfo>& list);
};
