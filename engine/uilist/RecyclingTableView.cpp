/*
 * Shows the rows of a data source in a scrolling table, with cell objects only for the rows in
 * view. ReloadData asks for the row count and heights, builds the running sums in tops_ and sizes
 * the content; Refresh then searches those sums for the rows in view, recycles the cells outside
 * them and asks the source for the missing ones. Cells move between visible_ and pool_, leaving
 * the pool when the source dequeues them and coming back through PlaceCell. busy_ is set while the
 * source is being asked, so calls it makes back to ReloadData or Refresh don't start a nested
 * pass.
 */
#include "engine/uilist/RecyclingTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RecyclingTableView);

void RecyclingTableView::set_dataSource(RecyclingTableDataSource* ds) {
    // Only stores the source; rows appear after ReloadData. The handle lets dataSource() notice
    // when an engine object is destroyed. A source that isn't an Object has no such check, so its
    // owner must reset it here before it goes away.
    ds_ = ds;
    dsObject_ = ds ? dynamic_cast<Object*>(ds) : nullptr;
}

RecyclingTableDataSource* RecyclingTableView::dataSource() const {
    if (!ds_) return nullptr;
    // A handle that was set but no longer resolves means a destroyed object; one that was never
    // set belongs to a source that isn't an Object and passes.
    if (dsObject_.raw_cell() && !dsObject_) return nullptr;  // destroyed
    return ds_;
}

ScrollRect* RecyclingTableView::Scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return gameObject()->GetComponent<ScrollRect>();
}

bool RecyclingTableView::Measure(float& scrollY, float& viewH) const {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    if (!content) return false;
    RectTransform* view = s->viewport ? s->viewport.get() : RectTransform::Of(s->gameObject());
    scrollY = content->anchoredPosition().y;
    viewH = view->rect().height;
    return true;
}

float RecyclingTableView::RowTop(int row) const {
    if (row < 0 || row >= numberOfRows()) return 0;
    return tops_[row];
}

RecyclingTableCell* RecyclingTableView::CellForRow(int row) const {
    auto it = visible_.find(row);
    return it == visible_.end() ? nullptr : it->second.get();
}

int RecyclingTableView::cellCount() const {
    int n = 0;
    for (auto& [row, c] : visible_) n += c ? 1 : 0;
    for (auto& [id, list] : pool_)
        for (auto& c : list) n += c ? 1 : 0;
    return n;
}

// The cell handed out is in neither visible_ nor pool_ until the source returns it from
// GetCellForRowInTableView and Refresh places it. Handles to destroyed cells are dropped on the
// way.
RecyclingTableCell* RecyclingTableView::DequeueReusableCell(const std::string& reuseIdentifier) {
    auto it = pool_.find(reuseIdentifier);
    if (it == pool_.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        Ref<RecyclingTableCell> c = list.back();
        list.pop_back();
        if (RecyclingTableCell* cell = c.get()) {
            cell->gameObject()->SetActive(true);
            return cell;
        }
    }
    return nullptr;
}

void RecyclingTableView::Recycle(int row, bool notify) {
    auto it = visible_.find(row);
    if (it == visible_.end()) return;
    // The handle is copied because erasing the entry destroys the one in the map.
    Ref<RecyclingTableCell> c = it->second;
    bool hadCell = c.raw_cell() != nullptr;  // an empty handle was never announced
    visible_.erase(it);
    if (RecyclingTableCell* cell = c.get()) {
        cell->row_ = -1;
        cell->gameObject()->SetActive(false);
        // The key is the cell's own reuseIdentifier, so the source must dequeue with the same
        // string.
        pool_[cell->reuseIdentifier].push_back(c);
    }
    // The notice comes last, when the row is out of visible_ and its cell is already in the pool.
    if (notify && hadCell)
        if (auto* ds = dataSource()) ds->TableViewCellVisibilityChanged(this, row, false);
}

void RecyclingTableView::RecycleAll(bool notify) {
    while (!visible_.empty()) Recycle(visible_.begin()->first, notify);
    first_ = last_ = -1;
}

void RecyclingTableView::UpdateContentSize() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    if (!content) return;
    // The offset is read before anchors and pivot change, then written back within the new limits:
    // content 100 tall in a view of 40 allows at most 60.
    Vec2 pos = content->anchoredPosition();
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, contentHeight()});
    // A shorter list may leave the old offset past its end.
    float scrollY = 0, viewH = 0;
    if (Measure(scrollY, viewH)) pos.y = std::clamp(pos.y, 0.f, std::max(0.f, contentHeight() - viewH));
    content->set_anchoredPosition(pos);
}

void RecyclingTableView::PlaceCell(RecyclingTableCell* cell, int row) {
    ScrollRect* s = Scroll();
    RectTransform* content = s->content.get();
    GameObject* go = cell->gameObject();
    // A cell fresh from a template may have another parent; a reused one is normally under the
    // content already.
    if (go->parent() != content->gameObject()) go->SetParent(content->gameObject(), false);
    if (!go->activeSelf()) go->SetActive(true);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->set_pivot({0.5f, 1});
    rt->set_sizeDelta({0, heights_[row]});
    rt->set_anchoredPosition({0, -tops_[row]});
    // Clicks reach the table only once both the row and the table are set on the cell.
    cell->row_ = row;
    cell->table_ = this;
}

void RecyclingTableView::ReloadData() {
    if (busy_) {
        Log::Error("RecyclingTableView::ReloadData: called while the table asks its data source; ignored");
        return;
    }
    busy_ = true;
    RecycleAll(true);
    heights_.clear();
    // tops_ starts with one 0 and gains an entry per row, so it stays one longer than heights_:
    // heights 50, 30, 20 give 0, 50, 80, 100.
    tops_.assign(1, 0);
    if (auto* ds = dataSource()) {
        int n = std::max(0, ds->GetNumberOfRowsForTableView(this));
        heights_.reserve(n);
        tops_.reserve(n + 1);
        for (int r = 0; r < n; ++r) {
            float h = ds->GetHeightForRowInTableView(this, r);
            // Written as a negated test so that NaN also becomes 0; a NaN or infinite height would
            // spoil the sums of all later rows.
            if (!(h > 0) || !std::isfinite(h)) h = 0;
            heights_.push_back(h);
            tops_.push_back(tops_.back() + h);
        }
    }
    UpdateContentSize();
    // Must be cleared before Refresh, which returns at once while busy_ is set.
    busy_ = false;
    lastScroll_ = lastView_ = -1;
    Refresh();
}

void RecyclingTableView::Refresh() {
    if (busy_) return;
    float scrollY = 0, viewH = 0;
    if (!Measure(scrollY, viewH)) return;
    lastScroll_ = scrollY;
    lastView_ = viewH;
    int n = numberOfRows();
    int first = -1, last = -1;
    if (n > 0 && viewH > 0 && contentHeight() > 0) {
        // When the content is pulled below its top, scrollY is negative; top then stays at 0 while
        // bottom shrinks, so fewer rows count as in view.
        float top = std::max(0.f, scrollY), bottom = scrollY + viewH;
        // First row whose bottom is below the view's top; last whose top is above its bottom.
        first = static_cast<int>(std::upper_bound(tops_.begin() + 1, tops_.end(), top) - (tops_.begin() + 1));
        // With tops 0, 50, 80, 100, offset 50 and a view of 40, the view spans 50 to 90: first is
        // 1, as row 0 ends exactly at 50, and last is 2, whose top 80 is above 90.
        last = static_cast<int>(std::lower_bound(tops_.begin(), tops_.end() - 1, bottom) - tops_.begin()) - 1;
        first = std::clamp(first, 0, n - 1);
        last = std::clamp(last, -1, n - 1);
        if (last < first) first = last = -1;
    }
    busy_ = true;
    // Rows are collected first because Recycle erases from visible_, which would break the loop
    // over it.
    std::vector<int> gone;
    for (auto& [row, c] : visible_)
        if (row < first || row > last) gone.push_back(row);
    for (int row : gone) Recycle(row, true);
    first_ = first;
    last_ = last;
    auto* ds = dataSource();
    for (int row = first; ds && row >= 0 && row <= last; ++row) {
        if (visible_.count(row)) continue;
        RecyclingTableCell* cell = ds->GetCellForRowInTableView(this, row);
        if (!cell || !cell->alive()) {
            Log::Error("RecyclingTableView: the data source gave no cell for row " + std::to_string(row));
            // The empty handle marks the row as asked for, so later passes don't ask and log again
            // while it stays in view.
            visible_[row] = Ref<RecyclingTableCell>();
            continue;
        }
        PlaceCell(cell, row);
        // Stored before the notice, so CellForRow already finds the cell when the source is told.
        visible_[row] = cell;
        ds->TableViewCellVisibilityChanged(this, row, true);
        ds = dataSource();  // the notice may have destroyed it
    }
    busy_ = false;
}

void RecyclingTableView::ScrollToRow(int row) {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    float scrollY = 0, viewH = 0;
    if (!content || !Measure(scrollY, viewH)) return;
    // An unknown row has top 0 and so scrolls to the start. With heights 50, 30, 20 and a view of
    // 40, row 2 starts at 80 but the offset stops at 60.
    float y = std::clamp(RowTop(row), 0.f, std::max(0.f, contentHeight() - viewH));
    content->set_anchoredPosition({content->anchoredPosition().x, y});
    Refresh();
}

void RecyclingTableView::LateUpdate() {
    float scrollY = 0, viewH = 0;
    if (!Measure(scrollY, viewH)) return;
    // Skips the pass while nothing has moved; ReloadData runs its own Refresh and doesn't depend
    // on this check.
    if (scrollY != lastScroll_ || viewH != lastView_) Refresh();
}

void RecyclingTableView::NotifyCellClicked(RecyclingTableCell* cell) {
    if (auto* ds = dataSource()) ds->TableViewCellClicked(this, cell->row());
}

void RecyclingTableView::VisitFields(FieldVisitor& v) { v("scrollRect", scrollRect); }

}  // namespace engine
