#pragma once
// A vertically scrolling grid of many items that keeps only the cells of the
// rows in view plus `marginRows` rows beyond each end. Subclasses say how to
// make a cell's holder and how to show an item in a cell:
//
//   class LevelAdapter : public RecyclingGridAdapter {
//       GridList<LevelModel> Data;
//       void Start() override {
//           Data = GridList<LevelModel>(this);
//           RecyclingGridAdapter::Start();          // the grid's first-frame step
//       }
//       std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() override { return std::make_unique<LevelCell>(); }
//       void UpdateCellViewsHolder(GridCellViewsHolder& h) override {
//           static_cast<LevelCell&>(h).itemLevel->Show(Data[h.itemIndex]);
//       }
//   };
//
// Layout: the ScrollRect's content is anchored to the top of the viewport
// across its width and made as tall as the rows; cells of `cellSize` fill
// rows of `columns` (0: as many as fit the viewport's width) from the top
// left, `spacing` apart, inside `padding` (x left and right, y top and
// bottom). Cells are copies of `cellTemplate`, made only when no pooled cell
// is free, so their number never exceeds the cells of the rows kept.
//
// Binding: UpdateCellViewsHolder runs whenever a cell starts showing an item,
// and once more for shown items after a change of the items (reset, insert,
// remove) that could have changed them; never again while an item just stays
// in view. The rows kept follow the scroll position at the end of every
// frame (LateUpdate) and at once on Refresh and item changes. Item changes
// before the first-frame step only set the count.
#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serial/Template.h"
#include "engine/ui/ScrollRect.h"
#include "engine/uilist/GridCellViewsHolder.h"

namespace engine {

class RecyclingGridAdapter : public Component {
    ENGINE_COMPONENT(RecyclingGridAdapter)
public:
    Ref<ScrollRect> scrollRect;  // the ScrollRect on this object when unset
    std::shared_ptr<Template> cellTemplate;
    int columns = 0;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    int marginRows = 1;

    // The grid's first-frame step: takes the layout and shows the items.
    void Start() override;
    void LateUpdate() override;

    // ---- the items (the list wrapper calls these) ----
    int itemCount() const { return count_; }
    // Every item may have changed: shown cells are bound again.
    void ResetItems(int count);
    // `count` items were inserted at `index` / removed from `index`: the
    // shown items at and after it are bound again. Out-of-range calls are
    // refused with an error line.
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);

    // Places and binds the cells of the rows kept now.
    void Refresh();
    // Scrolls so that the row of `index` is at the top (as far as the content allows).
    void ScrollToItem(int index);

    // ---- state ----
    bool initialized() const { return initialized_; }
    int columnCount() const { return cols_; }
    float contentHeight() const;
    // Cells made so far (shown and pooled) and cells showing an item.
    int cellCount() const { return static_cast<int>(holders_.size()); }
    int visibleCellCount() const { return static_cast<int>(shown_.size()); }
    // The holder showing item `index`, or null.
    GridCellViewsHolder* HolderForItem(int index) const;
    // First and last item of the rows kept (-1, -1 when none).
    int firstShownItem() const { return first_; }
    int lastShownItem() const { return last_; }

    void VisitFields(FieldVisitor& v) override;

protected:
    // A new holder for a new cell object.
    virtual std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() { return std::make_unique<GridCellViewsHolder>(); }
    // Shows item holder.itemIndex in the holder's cell.
    virtual void UpdateCellViewsHolder(GridCellViewsHolder& holder) {}

private:
    ScrollRect* Scroll() const;
    RectTransform* Content() const;
    bool Measure(float& scrollY, float& viewW, float& viewH) const;
    void Layout();
    GridCellViewsHolder* TakeCell();
    void Changed(int newCount, int rebindFrom);
    void Place(GridCellViewsHolder& h);

    std::vector<std::unique_ptr<GridCellViewsHolder>> holders_;
    std::vector<GridCellViewsHolder*> pool_;
    std::vector<std::pair<int, GridCellViewsHolder*>> shown_;  // by item index, sorted
    int count_ = 0;
    int cols_ = 1;
    int first_ = -1, last_ = -1;
    float lastScroll_ = -1, lastViewW_ = -1, lastViewH_ = -1;
    int rebindFrom_ = INT_MAX;  // shown items from here on are bound again
    bool layoutDirty_ = true;
    bool initialized_ = false;
    bool busy_ = false;
    bool changedWhileBusy_ = false;
    bool templateMissingLogged_ = false;
};

}  // namespace engine
