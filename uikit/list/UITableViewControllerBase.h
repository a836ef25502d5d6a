#pragma once
// The kit's data source over a recycling table: every row is one UICellBase
// holding oneCellNum item views side by side, so a grid of items shows as
// rows. Screens fill listItem, set cellItemPrefab and call UpdateTable.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/uilist/RecyclingTableDataSource.h"
#include "foundation/ItemInfo.h"
#include "uikit/view/UIView.h"

namespace engine {
class RecyclingTableView;
class Template;
}  // namespace engine

class UICellItemBase;

class UITableViewControllerBase : public UIView, public engine::RecyclingTableDataSource {
    ENGINE_COMPONENT(UITableViewControllerBase)
public:
    static constexpr const char* kCellPath = "Prefab/TableView/UICellBase";
    static constexpr float kItemSpace = 10;

    std::shared_ptr<engine::Template> cellItemPrefab;
    std::shared_ptr<engine::Template> cellPrefab;
    engine::Ref<engine::RecyclingTableView> tableView;
    int numRows = 0, numInstancesCreated = 0, oneCellNum = 0, heightCell = 0, totalItem = 0;
    std::vector<ItemInfo> listItem;

    void Awake() override;
    // With isAuto the row holds as many items as keep each at most
    // heightCell wide, and items become square. A width of 0 (not laid out
    // yet), zero items a row or a zero row height lay out nothing.
    void UpdateTable(bool isReload, bool isAuto);

    int GetNumberOfRowsForTableView(engine::RecyclingTableView* table) override { return numRows; }
    float GetHeightForRowInTableView(engine::RecyclingTableView* table, int row) override {
        return static_cast<float>(heightCell);
    }
    engine::RecyclingTableCell* GetCellForRowInTableView(engine::RecyclingTableView* table, int row) override;
    virtual void OnCellItemDidClick(UICellItemBase* item) {}
    void TableViewCellClicked(engine::RecyclingTableView* table, int row) override;

    void VisitFields(engine::FieldVisitor& v) override;
};
