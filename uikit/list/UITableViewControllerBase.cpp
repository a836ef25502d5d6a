/*
 * Turns a flat list of entries into table rows. UpdateTable works out the grid numbers and makes
 * this object the table's data source; the table then asks back for the row count, the height and
 * each row. The row callback reads the numbers stored by the last UpdateTable, so a change to
 * listItem shows only after another call.
 */
#include "uikit/list/UITableViewControllerBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/PrefabCache.h"
#include "uikit/list/CellGrid.h"
#include "uikit/list/UICellBase.h"
#include "uikit/list/UICellItemBase.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UITableViewControllerBase);

void UITableViewControllerBase::Awake() {
    UIView::Awake();
    cellPrefab = PrefabCache::main().Load(kCellPath);
    if (!cellPrefab) Log::Warning("UITableViewControllerBase: no row template");
    // Overwrites whatever height was there before, so a screen that wants another one sets it
    // after Awake.
    heightCell = 512;
}

void UITableViewControllerBase::UpdateTable(bool isReload, bool isAuto) {
    float w = frame().width;
    if (w <= 0) return;
    if (isAuto && heightCell > 0) {
        // heightCell goes in as the widest an item may be and comes back as the fitted side.
        CellGrid g = CellGrid::Fit(w, heightCell, 0);
        oneCellNum = g.oneCellNum;
        heightCell = g.heightCell;
    }
    totalItem = static_cast<int>(listItem.size());
    Log::Debug(Log::Cat("uiplace total:", totalItem, " oneCellNum=", oneCellNum, " heightCell=", heightCell,
                        " width=", w));
    // 8 entries at 3 a row need 3 rows, the last one partly filled.
    numRows = heightCell > 0 ? CellGrid::Rows(totalItem, oneCellNum) : 0;
    engine::RecyclingTableView* table = tableView.get();
    if (!table) return;
    // The counts must be final before this point, because a reload reads them through this source.
    table->set_dataSource(this);
    if (isReload) table->ReloadData();
}

engine::RecyclingTableCell* UITableViewControllerBase::GetCellForRowInTableView(engine::RecyclingTableView* table,
                                                                             int row) {
    const std::string reuse = "UICellBase";
    auto* cell = static_cast<UICellBase*>(table->DequeueReusableCell(reuse));
    if (!cell) {
        if (!cellPrefab) return nullptr;
        cell = CellGrid::MakeRow(*cellPrefab, numInstancesCreated);
        if (!cell) return nullptr;
        cell->reuseIdentifier = reuse;
        // Items are added just once, when the row is made; a row taken from the reuse queue keeps
        // its views and their click handlers.
        if (cellItemPrefab)
            CellGrid::AddItems(cell, *cellItemPrefab, engine::RectTransform::Of(table->gameObject())->size().x,
                               oneCellNum, heightCell, row, totalItem,
                               [this](UICellItemBase* it) { OnCellItemDidClick(it); });
    }
    // Set on new and reused rows alike, and before UpdateItem, which computes the indexes from
    // them.
    cell->totalItem = totalItem;
    cell->rowIndex = row;
    cell->oneCellNum = oneCellNum;
    cell->UpdateItem(listItem);
    return cell;
}

void UITableViewControllerBase::TableViewCellClicked(engine::RecyclingTableView* table, int row) {
    Log::Debug("TableViewCellOnClik1111");
}

void UITableViewControllerBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("tableView", tableView);
    v("heightCell", heightCell);
}
