/*
 * Shows a long list of items in a scrolling grid through a small set of cell objects that move
 * between shown_ and pool_. Item changes meet in Changed, which stores the new count and the first
 * index to bind again, then calls Refresh; LateUpdate calls Refresh when the scroll offset or
 * viewport size differs from the last pass. Refresh settles the columns, lays out the content,
 * works out the item range to keep, pools the cells outside it and fills the gaps through
 * TakeCell, Place and UpdateCellViewsHolder.
 */
#include "engine/uilist/RecyclingGridAdapter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RecyclingGridAdapter);

ScrollRect* RecyclingGridAdapter::Scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return gameObject()->GetComponent<ScrollRect>();
}

RectTransform* RecyclingGridAdapter::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.get() : nullptr;
}

// Returns false and leaves the outputs untouched when there is no ScrollRect or no content.
// Without a viewport the ScrollRect's own rectangle serves as the view.
bool RecyclingGridAdapter::Measure(float& scrollY, float& viewW, float& viewH) const {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    if (!content) return false;
    RectTransform* view = s->viewport ? s->viewport.get() : RectTransform::Of(s->gameObject());
    Rect r = view->rect();
    scrollY = content->anchoredPosition().y;
    viewW = r.width;
    viewH = r.height;
    return true;
}

float RecyclingGridAdapter::contentHeight() const {
    // Rounds up so that a part-filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4
    // rows.
    int rows = count_ > 0 ? (count_ + cols_ - 1) / cols_ : 0;
    // Gaps lie only between rows: 4 rows of 100 with spacing 10 and padding 5 give 10 + 400 + 30 =
    // 440.
    float h = 2 * padding.y + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return std::max(0.f, h);
}

void RecyclingGridAdapter::Layout() {
    RectTransform* content = Content();
    float scrollY = 0, viewW = 0, viewH = 0;
    if (!content || !Measure(scrollY, viewW, viewH)) return;
    float height = contentHeight();
    if (content->anchorMin() != Vec2{0, 1} || content->anchorMax() != Vec2{1, 1}) content->SetAnchors({0, 1}, {1, 1});
    if (content->pivot() != Vec2{0.5f, 1}) content->set_pivot({0.5f, 1});
    if (content->sizeDelta() != Vec2{0, height}) content->set_sizeDelta({0, height});
    // Pulls the offset back when the content has become shorter: with height 440 and a view of 300
    // the limit is 140, so an offset of 200 becomes 140.
    float y = std::clamp(scrollY, 0.f, std::max(0.f, height - viewH));
    if (y != scrollY) content->set_anchoredPosition({content->anchoredPosition().x, y});
}

void RecyclingGridAdapter::Start() {
    initialized_ = true;
    lastScroll_ = lastViewW_ = lastViewH_ = -1;
    Refresh();
}

void RecyclingGridAdapter::LateUpdate() {
    if (!initialized_) return;
    float scrollY = 0, viewW = 0, viewH = 0;
    if (!Measure(scrollY, viewW, viewH)) return;
    if (scrollY != lastScroll_ || viewW != lastViewW_ || viewH != lastViewH_) Refresh();
}

GridCellViewsHolder* RecyclingGridAdapter::TakeCell() {
    // Pooled cells go first, so a new object is made only when the pool has no living one left.
    while (!pool_.empty()) {
        GridCellViewsHolder* h = pool_.back();
        pool_.pop_back();
        if (h->root()) return h;
        // Destroyed from outside: forget it.
        holders_.erase(std::remove_if(holders_.begin(), holders_.end(), [h](auto& p) { return p.get() == h; }),
                       holders_.end());
    }
    if (!cellTemplate) {
        if (!templateMissingLogged_) Log::Error("RecyclingGridAdapter " + gameObject()->name() + ": no cellTemplate");
        // Refresh may come here many times while scrolling; the flag keeps the error to one line
        // per adapter.
        templateMissingLogged_ = true;
        return nullptr;
    }
    RectTransform* content = Content();
    GameObject* go = cellTemplate->Instantiate(content->gameObject());
    if (!go) return nullptr;
    auto holder = CreateViewsHolder();
    if (!holder) holder = std::make_unique<GridCellViewsHolder>();
    // Must be set before CollectViews, because FindView searches from root_.
    holder->root_ = go;
    RectTransform* rt = RectTransform::Of(go);
    // Anchors and pivot at the top left let Place use a cell's offset from that corner as its
    // position.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->set_pivot({0, 1});
    rt->set_sizeDelta(cellSize);
    holder->CollectViews();
    holders_.push_back(std::move(holder));
    return holders_.back().get();
}

void RecyclingGridAdapter::Place(GridCellViewsHolder& h) {
    GameObject* go = h.root();
    // Items fill a row before the next begins: with 3 columns, item 7 goes to row 2, column 1.
    int row = h.itemIndex / cols_, col = h.itemIndex % cols_;
    RectTransform* rt = RectTransform::Of(go);
    // y is negative because rows run down from an anchor at the top.
    rt->set_anchoredPosition({padding.x + col * (cellSize.x + spacing.x), -(padding.y + row * (cellSize.y + spacing.y))});
    if (!go->activeSelf()) go->SetActive(true);
}

void RecyclingGridAdapter::Refresh() {
    // UpdateCellViewsHolder may call back into the adapter; busy_ stops such a call from
    // rebuilding shown_ while the loops below still work on it.
    if (!initialized_ || busy_) return;
    float scrollY = 0, viewW = 0, viewH = 0;
    if (!Measure(scrollY, viewW, viewH)) return;
    // The last column needs no spacing after it, so one spacing is added to the width: a view of
    // 320 with padding 10, spacing 10 and cells 90 wide gives 310 / 100, so 3 columns. A view too
    // narrow for one cell still gets 1.
    int cols = columns > 0 ? columns
                           : std::max(1, static_cast<int>(std::floor((viewW - 2 * padding.x + spacing.x) /
                                                                     std::max(1e-3f, cellSize.x + spacing.x))));
    if (cols != cols_ || viewH != lastViewH_ || viewW != lastViewW_) {
        if (cols != cols_) {
            // Every cell moves: take them all back and place them again.
            for (auto& [i, h] : shown_) {
                h->itemIndex = -1;
                if (h->root()) h->root()->SetActive(false);
                pool_.push_back(h);
            }
            shown_.clear();
            cols_ = cols;
        }
        layoutDirty_ = true;
    }
    if (layoutDirty_) {
        Layout();
        layoutDirty_ = false;
        // Layout may have moved the offset, so it is read again; otherwise the range below and the
        // values LateUpdate compares against would be out of date.
        Measure(scrollY, viewW, viewH);
    }
    lastScroll_ = scrollY;
    lastViewW_ = viewW;
    lastViewH_ = viewH;

    int first = -1, last = -1;
    float pitch = cellSize.y + spacing.y;
    if (count_ > 0 && viewH > 0 && pitch > 0) {
        int rows = (count_ + cols_ - 1) / cols_;
        // With padding 0, pitch 110, offset 250, a view of 290 and marginRows 1, r0 is 2 - 1 = 1
        // and r1 is 4 + 1 = 5. In 3 columns that keeps items 3 to 17, if there are that many.
        int r0 = static_cast<int>(std::floor((scrollY - padding.y) / pitch)) - marginRows;
        int r1 = static_cast<int>(std::floor((scrollY + viewH - padding.y) / pitch)) + marginRows;
        r0 = std::clamp(r0, 0, rows - 1);
        r1 = std::clamp(r1, 0, rows - 1);
        first = r0 * cols_;
        last = std::min(count_ - 1, (r1 + 1) * cols_ - 1);
    }

    busy_ = true;
    std::vector<std::pair<int, GridCellViewsHolder*>> keep;
    keep.reserve(shown_.size());
    // Cells that leave are pooled before the fill loop, so TakeCell can hand them out again in the
    // same pass. With no range (-1, -1) every cell goes to the pool.
    for (auto& [i, h] : shown_) {
        if (i >= first && i <= last && h->root()) {
            keep.emplace_back(i, h);
        } else {
            h->itemIndex = -1;
            if (h->root()) h->root()->SetActive(false);
            pool_.push_back(h);
        }
    }
    std::vector<std::pair<int, GridCellViewsHolder*>> next;
    next.reserve(first < 0 ? 0 : last - first + 1);
    size_t k = 0;
    for (int i = first; i >= 0 && i <= last; ++i) {
        // keep has the ascending order of shown_, so one cursor is enough to match it against the
        // range.
        if (k < keep.size() && keep[k].first == i) {
            GridCellViewsHolder* h = keep[k++].second;
            next.emplace_back(i, h);
            // A kept cell is bound again only from the first changed index on; a newly taken cell
            // is bound in any case.
            if (i >= rebindFrom_) UpdateCellViewsHolder(*h);
            continue;
        }
        GridCellViewsHolder* h = TakeCell();
        // Without a cell the pass ends early, and shown_ holds just the items placed so far.
        if (!h) break;
        h->itemIndex = i;
        Place(*h);
        next.emplace_back(i, h);
        UpdateCellViewsHolder(*h);
    }
    shown_ = std::move(next);
    first_ = shown_.empty() ? -1 : shown_.front().first;
    last_ = shown_.empty() ? -1 : shown_.back().first;
    rebindFrom_ = INT_MAX;
    busy_ = false;
    if (changedWhileBusy_) {
        changedWhileBusy_ = false;
        Refresh();
    }
}

void RecyclingGridAdapter::Changed(int newCount, int from) {
    count_ = std::max(0, newCount);
    // While Refresh can't measure, changes pile up and the lowest index wins: changes at 7 and
    // then 3 leave 3.
    rebindFrom_ = std::min(rebindFrom_, std::max(0, from));
    layoutDirty_ = true;
    if (busy_) {
        changedWhileBusy_ = true;
        return;
    }
    Refresh();
}

void RecyclingGridAdapter::ResetItems(int count) { Changed(count, 0); }

void RecyclingGridAdapter::InsertItems(int index, int count) {
    // An index equal to count_ is allowed and appends.
    if (index < 0 || index > count_ || count < 0) {
        Log::Error("RecyclingGridAdapter::InsertItems: index " + std::to_string(index) + " outside 0.." +
                   std::to_string(count_));
        return;
    }
    Changed(count_ + count, index);
}

void RecyclingGridAdapter::RemoveItems(int index, int count) {
    if (index < 0 || count < 0 || index + count > count_) {
        Log::Error("RecyclingGridAdapter::RemoveItems: " + std::to_string(count) + " from " + std::to_string(index) +
                   " outside 0.." + std::to_string(count_));
        return;
    }
    Changed(count_ - count, index);
}

void RecyclingGridAdapter::ScrollToItem(int index) {
    RectTransform* content = Content();
    float scrollY = 0, viewW = 0, viewH = 0;
    if (!content || !Measure(scrollY, viewW, viewH) || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    // Every item of a row leads to the same offset: in 3 columns, items 6 to 8 all scroll to row
    // 2.
    float y = padding.y + (index / cols_) * (cellSize.y + spacing.y);
    y = std::clamp(y, 0.f, std::max(0.f, contentHeight() - viewH));
    content->set_anchoredPosition({content->anchoredPosition().x, y});
    Refresh();
}

GridCellViewsHolder* RecyclingGridAdapter::HolderForItem(int index) const {
    // The binary search depends on shown_ being sorted by item index, which the fill loop in
    // Refresh ensures.
    auto it = std::lower_bound(shown_.begin(), shown_.end(), index,
                               [](const std::pair<int, GridCellViewsHolder*>& p, int i) { return p.first < i; });
    return it != shown_.end() && it->first == index ? it->second : nullptr;
}

void RecyclingGridAdapter::VisitFields(FieldVisitor& v) {
    v("scrollRect", scrollRect);
    v("cellTemplate", cellTemplate);
    v("columns", columns);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("padding", padding);
    v("marginRows", marginRows);
}

}  // namespace engine
