#pragma once
// A recycling table's data source that shows a grid of square item views,
// for list views that keep their own data (the place list, the level grid):
// it holds the row and item templates and the grid's sizes, and makes, reuses
// and fills the rows. The view gives its items and takes the clicks.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/uilist/RecyclingTableDataSource.h"
#include "foundation/ItemInfo.h"

namespace engine {
class FieldVisitor;
class RecyclingTableView;
class Template;
}  // namespace engine

class UICellItemBase;

class CellGridSource : public engine::RecyclingTableDataSource {
public:
    static constexpr const char* kReuseIdentifier = "UICellBase";

    std::shared_ptr<engine::Template> cellItemPrefab, cellPrefab;
    engine::Ref<engine::RecyclingTableView> tableView;
    int numRows = 0, numInstancesCreated = 0, oneCellNum = 0, heightCell = 0, totalItem = 0;
    // A reused row whose item count is not oneCellNum (the width changed) is
    // emptied and filled again.
    bool refillRows = false;

    // The grid for `total` items over `width` with items at most `base`
    // wide; the table's data source becomes this.
    void FitGrid(float width, int base, int total);
    // The scene root's canvas width, or `fallback` before there is one.
    static float CanvasWidth(float fallback);

    int GetNumberOfRowsForTableView(engine::RecyclingTableView* table) override { return numRows; }
    float GetHeightForRowInTableView(engine::RecyclingTableView* table, int row) override {
        return static_cast<float>(heightCell);
    }
    engine::RecyclingTableCell* GetCellForRowInTableView(engine::RecyclingTableView* table, int row) override;

protected:
    virtual const std::vector<ItemInfo>& GridItems() const = 0;
    virtual void OnGridItemClick(UICellItemBase* item) = 0;
    void VisitGridFields(engine::FieldVisitor& v);
};
