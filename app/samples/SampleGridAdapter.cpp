/*
 * Fills a recycling grid with numbers after a delay and measures how well its cells are reused.
 * Start launches Fetch, which adds the items and notifies the grid; binds then pass through
 * UpdateCellViewsHolder, which counts them, while LateUpdate compares the highest cell count with
 * what the layout needs.
 */
#include "app/samples/SampleGridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;


namespace {
struct SampleCell : GridCellViewsHolder {
    Text* label = nullptr;
    void CollectViews() override {
        GridCellViewsHolder::CollectViews();
        label = FindView<Text>("Label");
    }
};
}  // namespace

void SampleGridAdapter::Start() {
    // The list is tied to this adapter before the base class starts.
    Data = GridList<int>(this);
    RecyclingGridAdapter::Start();
    StartRoutine(Fetch());
}

Routine SampleGridAdapter::Fetch() {
    co_await WaitSeconds(fetchDelay);
    // A negative itemTotal is raised to 0 first, since as a size_t it would become a huge size.
    std::vector<int> items(static_cast<size_t>(std::max(0, itemTotal)));
    for (size_t i = 0; i < items.size(); ++i) items[i] = static_cast<int>(i) + 1;
    // Sized before the grid is notified, because the binds that follow index it.
    bindsByItem_.assign(items.size(), 0);
    Data.List().insert(Data.List().end(), items.begin(), items.end());
    Data.NotifyListChangedExternally();
}

std::unique_ptr<GridCellViewsHolder> SampleGridAdapter::CreateViewsHolder() { return std::make_unique<SampleCell>(); }

void SampleGridAdapter::UpdateCellViewsHolder(GridCellViewsHolder& holder) {
    int i = holder.itemIndex;
    if (auto* label = static_cast<SampleCell&>(holder).label) label->text = "Item " + std::to_string(Data[i]);
    ++bindCalls;
    // Only an item's first bind finds a count of 0, so distinctBound counts items and bindCalls
    // counts binds.
    if (i >= 0 && i < static_cast<int>(bindsByItem_.size()) && bindsByItem_[i]++ == 0) ++distinctBound;
}

void SampleGridAdapter::LateUpdate() {
    RecyclingGridAdapter::LateUpdate();
    maxCells = std::max(maxCells, cellCount());
    ScrollRect* s = scrollRect ? scrollRect.get() : gameObject()->GetComponent<ScrollRect>();
    RectTransform* view = s ? (s->viewport ? s->viewport.get() : RectTransform::Of(s->gameObject())) : nullptr;
    float pitch = cellSize.y + spacing.y;
    if (view && pitch > 0) {
        // With a view 1000 high, a pitch of 220 and one margin row: 4 + 1 + 2 = 7 rows, or 21
        // cells in 3 columns.
        int rows = static_cast<int>(std::floor(view->rect().height / pitch)) + 1 + 2 * marginRows;
        cellBound = rows * columnCount();
    }
    // Once false it stays false, so a single frame over the bound is remembered.
    cellsWithinBound = cellsWithinBound && maxCells <= cellBound;
}

void SampleGridAdapter::VisitFields(FieldVisitor& v) {
    RecyclingGridAdapter::VisitFields(v);
    v("itemTotal", itemTotal);
    v("fetchDelay", fetchDelay);
    v("bindCalls", bindCalls);
    v("distinctBound", distinctBound);
    v("maxCells", maxCells);
    v("cellBound", cellBound);
    v("cellsWithinBound", cellsWithinBound);
}
