#pragma once
// What a recycling table view asks of the object that fills it. Cells are
// made by the data source (a copy of a row template, or a cell the table hands
// back for reuse through DequeueReusableCell); the table places them.
//
//   class MyList : public Component, public RecyclingTableDataSource {
//       int GetNumberOfRowsForTableView(RecyclingTableView*) override { return rows; }
//       float GetHeightForRowInTableView(RecyclingTableView*, int) override { return 120; }
//       RecyclingTableCell* GetCellForRowInTableView(RecyclingTableView* t, int row) override {
//           auto* cell = t->DequeueReusableCell("Row");
//           if (!cell) cell = rowTemplate->InstantiateAs<RecyclingTableCell>();
//           Fill(cell, row);
//           return cell;
//       }
//   };
namespace engine {

class RecyclingTableView;
class RecyclingTableCell;

class RecyclingTableDataSource {
public:
    virtual ~RecyclingTableDataSource() = default;
    virtual int GetNumberOfRowsForTableView(RecyclingTableView* table) = 0;
    // Row height in the content's units; negative heights count as 0.
    virtual float GetHeightForRowInTableView(RecyclingTableView* table, int row) = 0;
    // The cell that shows `row`, filled; null leaves the row empty until the
    // next reload (with an error line).
    virtual RecyclingTableCell* GetCellForRowInTableView(RecyclingTableView* table, int row) = 0;

    // A row came into view (its cell is in place) or left it.
    virtual void TableViewCellVisibilityChanged(RecyclingTableView* table, int row, bool isVisible) {}
    // A row's cell was clicked (a click no control inside the cell took).
    virtual void TableViewCellClicked(RecyclingTableView* table, int row) {}
};

}  // namespace engine
