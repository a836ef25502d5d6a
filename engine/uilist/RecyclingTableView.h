#pragma once
// A vertically scrolling table that keeps only the cells of the rows in view.
// It sits next to (or is given) a ScrollRect; the ScrollRect's content is
// laid out by the table: anchored to the top of the viewport across its whole
// width, as tall as all rows. Rows run down from the top; a row's cell fills
// the content's width and the row's height.
//
//   table->set_dataSource(this);
//   table->ReloadData();          // after the data changed
//
// Cells that leave the view are deactivated and pooled by reuse identifier;
// the data source takes them back with DequeueReusableCell. The visible rows
// follow the scroll position at the end of every frame (LateUpdate) and at
// once on ReloadData and Refresh. A data source that is a destroyed object
// counts as none.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/uilist/RecyclingTableCell.h"
#include "engine/uilist/RecyclingTableDataSource.h"

namespace engine {

class RecyclingTableView : public Component {
    ENGINE_COMPONENT(RecyclingTableView)
public:
    Ref<ScrollRect> scrollRect;  // the ScrollRect on this object when unset

    void set_dataSource(RecyclingTableDataSource* ds);
    RecyclingTableDataSource* dataSource() const;

    // Asks the data source again for the row count and heights, hands every
    // shown cell back to the pool (visibility notices off, then on), keeps
    // the scroll offset within the new content and asks for the cells of the
    // rows now in view.
    void ReloadData();
    // Places the cells of the rows in view now (LateUpdate does it every frame).
    void Refresh();
    // A pooled cell with this identifier, active again; null when none.
    RecyclingTableCell* DequeueReusableCell(const std::string& reuseIdentifier);

    int numberOfRows() const { return static_cast<int>(heights_.size()); }
    float contentHeight() const { return tops_.empty() ? 0 : tops_.back(); }
    // Distance of a row's top from the top of the content.
    float RowTop(int row) const;
    // The cell showing `row`, or null when the row is not in view.
    RecyclingTableCell* CellForRow(int row) const;
    // First and last row in view (-1, -1 when none).
    int firstVisibleRow() const { return first_; }
    int lastVisibleRow() const { return last_; }
    // Every cell the table holds: in view and pooled.
    int cellCount() const;
    // Scrolls so that `row` is at the top (as far as the content allows).
    void ScrollToRow(int row);

    void LateUpdate() override;
    void VisitFields(FieldVisitor& v) override;

    // Called by cells.
    void NotifyCellClicked(RecyclingTableCell* cell);

private:
    ScrollRect* Scroll() const;
    bool Measure(float& scrollY, float& viewH) const;
    void Recycle(int row, bool notify);
    void RecycleAll(bool notify);
    void PlaceCell(RecyclingTableCell* cell, int row);
    void UpdateContentSize();

    RecyclingTableDataSource* ds_ = nullptr;
    Ref<Object> dsObject_;  // set when the data source is an engine object
    std::vector<float> heights_;
    std::vector<float> tops_;  // tops_[r] = top of row r; tops_.back() = total height
    std::map<int, Ref<RecyclingTableCell>> visible_;  // an empty handle: the source gave no cell
    std::map<std::string, std::vector<Ref<RecyclingTableCell>>> pool_;
    int first_ = -1, last_ = -1;
    float lastScroll_ = -1, lastView_ = -1;
    bool busy_ = false;
};

}  // namespace engine
