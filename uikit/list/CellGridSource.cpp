/*
 * Feeds a recycling table with grid rows. FitGrid stores the counts from CellGrid and attaches
 * this object as data source; GetCellForRowInTableView then reuses or builds a row, fills it if
 * needed and updates it with GridItems.
 */
#include "uikit/list/CellGridSource.h"

#include "engine/core/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/AppSceneBase.h"
#include "uikit/list/CellGrid.h"
#include "uikit/list/UICellBase.h"
#include "uikit/list/UICellItemBase.h"

void CellGridSource::FitGrid(float width, int base, int total) {
    CellGrid g = CellGrid::Fit(width, base, total);
    oneCellNum = g.oneCellNum;
    heightCell = g.heightCell;
    numRows = g.numRows;
    totalItem = total;
    engine::Log::Debug(engine::Log::Cat("uiplace total:", totalItem, " oneCellNum=", oneCellNum,
                                        " heightCell=", heightCell, " width=", width));
    // Attached last, so the table cannot read counts from an earlier fit.
    if (engine::RecyclingTableView* table = tableView.get()) table->set_dataSource(this);
}

float CellGridSource::CanvasWidth(float fallback) {
    AppSceneBase* root = AppSceneBase::main();
    return root && root->sizeCanvas.x > 0 ? root->sizeCanvas.x : fallback;
}

engine::RecyclingTableCell* CellGridSource::GetCellForRowInTableView(engine::RecyclingTableView* table, int row) {
    // The cast is unchecked, so cells under kReuseIdentifier must be UICellBase rows.
    auto* cell = static_cast<UICellBase*>(table->DequeueReusableCell(kReuseIdentifier));
    bool fresh = false;
    if (!cell) {
        if (!cellPrefab) return nullptr;
        cell = CellGrid::MakeRow(*cellPrefab, numInstancesCreated);
        if (!cell) return nullptr;
        cell->reuseIdentifier = kReuseIdentifier;
        fresh = true;
    }
    // A reused row keeps its items unless refillRows is set and their number no longer matches
    // oneCellNum. Clearing first matters because AddItems appends. The click callback captures
    // this object, which must outlive the items.
    if (fresh || (refillRows && static_cast<int>(cell->listItem.size()) != oneCellNum)) {
        cell->ClearAllItem();
        if (cellItemPrefab)
            CellGrid::AddItems(cell, *cellItemPrefab, engine::RectTransform::Of(table->gameObject())->size().x,
                               oneCellNum, heightCell, row, totalItem,
                               [this](UICellItemBase* it) { OnGridItemClick(it); });
    }
    // Rewritten for reused rows too, since they may have shown another row, and set before
    // UpdateItem so it works with current values.
    cell->totalItem = totalItem;
    cell->rowIndex = row;
    cell->oneCellNum = oneCellNum;
    cell->UpdateItem(GridItems());
    return cell;
}

void CellGridSource::VisitGridFields(engine::FieldVisitor& v) {
    v("tableView", tableView);
    v("numRows", numRows);
    v("oneCellNum", oneCellNum);
    v("heightCell", heightCell);
    v("totalItem", totalItem);
}
