/*
 * Does the arithmetic of a grid and builds its rows from templates, keeping no state between
 * calls. Fit settles the counts, MakeRow creates an empty row, and AddItems fills that row using
 * the counts from Fit.
 */
#include "uikit/list/CellGrid.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "uikit/list/UICellBase.h"
#include "uikit/list/UICellItemBase.h"

int CellGrid::Rows(int total, int perRow) {
    if (perRow <= 0 || total <= 0) return 0;
    // Rounds up for a partly filled last row: 10 items at 4 a row take 2 + 1 = 3 rows.
    return total / perRow + (total % perRow != 0 ? 1 : 0);
}

CellGrid CellGrid::Fit(float width, int base, int total) {
    CellGrid g;
    if (width <= 0 || base <= 0) return g;
    g.oneCellNum = static_cast<int>(width / base);
    // With a width of 1030 and a base of 256, 4 fit and 6 remain, so 5 go in a row and heightCell
    // is 206.
    if (static_cast<int>(width) % base != 0) ++g.oneCellNum;
    g.heightCell = static_cast<int>(width / g.oneCellNum);
    g.numRows = Rows(total, g.oneCellNum);
    return g;
}

UICellBase* CellGrid::MakeRow(const engine::Template& rowTemplate, int& numInstancesCreated) {
    engine::GameObject* go = rowTemplate.Instantiate(nullptr);
    auto* cell = go ? go->GetComponent<UICellBase>() : nullptr;
    if (!cell) {
        // An instance without a UICellBase is of no use as a row, so it is destroyed and not
        // counted.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    ++numInstancesCreated;
    go->set_name("UICellBase" + std::to_string(numInstancesCreated));
    return cell;
}

void CellGrid::AddItems(UICellBase* row, const engine::Template& itemTemplate, float tableWidth, int oneCellNum,
                        int heightCell, int rowIndex, int totalItem,
                        const std::function<void(UICellItemBase*)>& onClick) {
    if (!row || oneCellNum <= 0) return;
    for (int i = 0; i < oneCellNum; ++i) {
        engine::GameObject* itemGo = itemTemplate.Instantiate(row->gameObject());
        auto* item = itemGo ? itemGo->GetComponent<UICellItemBase>() : nullptr;
        if (!item) {
            if (itemGo) engine::Destroy(itemGo);
            continue;
        }
        // A width of 1030 with 5 items gives (1030 - 40) / 5 = 198.
        item->width = (tableWidth - kItemSpace * (oneCellNum - 1)) / oneCellNum;
        item->height = static_cast<float>(heightCell);
        auto* rt = engine::RectTransform::Of(itemGo);
        // Anchor and pivot at the left middle make x the distance from the row's left edge: 0,
        // 208, 416 and so on.
        rt->set_anchorMin({0, 0.5f});
        rt->set_anchorMax({0, 0.5f});
        rt->set_pivot({0, 0.5f});
        rt->set_sizeDelta({item->width, item->height});
        rt->set_anchoredPosition({i * (item->width + kItemSpace), 0});
        // Item 3 of row 2 with 5 a row gets 13. A short last row is filled too, so its indices can
        // pass totalItem - 1.
        item->index = i + rowIndex * oneCellNum;
        item->totalItem = totalItem;
        item->callbackClick = onClick;
        row->AddItem(item);
    }
}
