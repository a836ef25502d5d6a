/*
 * Drives a two-column grid that keeps cells only for the rows near the viewport and checks which
 * items it shows, where, and how often it binds them. The fixture builds a canvas, a scroll view
 * and a TestGrid, then steps one frame so that the grid starts. Tests change the texts through the
 * grid's list or move the content, and the grid answers by filling cells through
 * UpdateCellViewsHolder, which counts each bind by item. Scrolling takes effect when a frame is
 * stepped, while list changes are checked straight away. ExpectCellsMatchData then compares the
 * shown cells with the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/serial/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/uilist/GridList.h"
#include "engine/uilist/RecyclingGridAdapter.h"

using namespace engine;

namespace {

struct LabelHolder : GridCellViewsHolder {
    // Stays null when the template has no Label, so code that fills a cell must check it.
    Text* label = nullptr;
    void CollectViews() override {
        GridCellViewsHolder::CollectViews();
        label = FindView<Text>("Label");
    }
};

// Items are texts; a cell shows its item's text in its label.
class TestGrid : public RecyclingGridAdapter {
public:
    GridList<std::string> Data;
    std::map<int, int> binds;  // by item index
    int bindCalls = 0;
    void Start() override {
        // Assigning a new list below would drop texts stored before the first frame, so they are
        // moved out first and put back once the list is tied to this adapter. The base Start comes
        // last, when the list is complete.
        auto early = std::move(Data.List());  // items a test gave before the first frame
        Data = GridList<std::string>(this);
        Data.List() = std::move(early);
        RecyclingGridAdapter::Start();
    }

protected:
    std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() override { return std::make_unique<LabelHolder>(); }
    void UpdateCellViewsHolder(GridCellViewsHolder& h) override {
        // Counted before the label check, so a cell without a label still counts as bound.
        ++binds[h.itemIndex];
        ++bindCalls;
        if (Text* label = static_cast<LabelHolder&>(h).label) label->text = Data[h.itemIndex];
    }
};

// Items(3) gives item0, item1 and item2, so a text shows which index it had when it was made.
std::vector<std::string> Items(int n, const std::string& prefix = "item") {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
    return v;
}

class RecyclingGridTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(200, 400);
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // A 100 x 300 viewport: 2 columns of 50 x 50 cells, 6 rows in view.
        auto* view = GameObject::Create("Grid", canvas);
        view->AddComponent<RectTransform>()->set_sizeDelta({100, 300});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
        grid = view->AddComponent<TestGrid>();
        grid->cellSize = {50, 50};
        grid->cellTemplate = Template::Parse(R"({"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "Image"}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        // Start runs here, so the tests begin with an initialized, empty grid.
        Frame();  // the grid's first frame
    }
    void Frame() { Engine::Get().Step(1.0f / 60); }
    // A positive y moves the content up and brings later rows into view. The frame is needed
    // because the grid follows the offset only when stepped.
    void ScrollTo(float y) {
        scroll->content->set_anchoredPosition({0, y});
        Frame();
    }
    // Every shown cell shows its own item, in its place.
    void ExpectCellsMatchData() {
        // An empty grid reports -1 as its last item, so the loop ends without a check.
        for (int i = grid->firstShownItem(); i >= 0 && i <= grid->lastShownItem(); ++i) {
            auto* h = static_cast<LabelHolder*>(grid->HolderForItem(i));
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(h) << i;
            EXPECT_EQ(h->itemIndex, i);
            EXPECT_EQ(h->label->text, grid->Data[i]);
            // Cells are placed from the top left with y pointing up: item 5 is in column 1 of row
            // 2, so it sits at x 50, y -100.
            Vec2 p = h->rectTransform()->anchoredPosition();
            EXPECT_FLOAT_EQ(p.x, (i % 2) * 50.f);
            EXPECT_FLOAT_EQ(p.y, -(i / 2) * 50.f);
        }
    }
    ScrollRect* scroll = nullptr;
    TestGrid* grid = nullptr;
};

TEST_F(RecyclingGridTest, ScrollingAThousandItemsBindsEachOnceWithFewCells) {
    ASSERT_TRUE(grid->initialized());
    grid->Data.InsertItemsAtEnd(Items(1000));
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_FLOAT_EQ(grid->contentHeight(), 500 * 50);
    EXPECT_EQ(grid->firstShownItem(), 0);
    // Rows 0 to 7 are kept, two items each, which makes item 15 the last.
    EXPECT_EQ(grid->lastShownItem(), 15) << "six rows in view, the seventh touching, one row of margin";
    ExpectCellsMatchData();
    int maxCells = 0;
    // Steps of 17 are shorter than a 50-high row, so no row is jumped over and each item gets its
    // one bind. The last offset is 24700, the content height of 25000 less the viewport's 300.
    for (float y = 0; y < 24700; y += 17) {
        ScrollTo(y);
        maxCells = std::max(maxCells, grid->cellCount());
    }
    ScrollTo(24700);  // the bottom
    EXPECT_EQ(grid->lastShownItem(), 999);
    ExpectCellsMatchData();
    // (6 rows in view + 1 partly + 2 margin rows) x 2 columns.
    EXPECT_LE(maxCells, 18);
    EXPECT_EQ(grid->binds.size(), 1000u);
    for (auto& [i, n] : grid->binds) EXPECT_EQ(n, 1) << "item " << i;
}

TEST_F(RecyclingGridTest, ItemsStayingInViewAreNotBoundAgainThoseComingBackAre) {
    grid->Data.InsertItemsAtEnd(Items(100));
    int calls = grid->bindCalls;
    // At offset 10 the view spans 10 to 310, which still touches rows 0 to 6; with the margin row
    // the kept range stays 0 to 7.
    ScrollTo(10);  // no row leaves or enters the kept range
    EXPECT_EQ(grid->bindCalls, calls);
    ScrollTo(1000);
    // Cleared while item 0 is far out of view, so only binds made by the way back are counted.
    grid->binds.clear();
    ScrollTo(0);
    // count() comes before the index operator, which would itself add a missing entry.
    EXPECT_EQ(grid->binds.count(0), 1u) << "back in view: bound again";
    EXPECT_EQ(grid->binds[0], 1);
    ExpectCellsMatchData();
}

TEST_F(RecyclingGridTest, ListWrapperOperationsKeepTheGridInStep) {
    struct OpCase {
        const char* name;
        std::function<void(GridList<std::string>&)> op;
        std::vector<std::string> want;  // the first items after it
        int count;
    };
    // With 40 items, inserting at 41 leaves a gap after the end, and removing two from 39 asks for
    // one more than there is. Editing List() directly goes past the wrapper, so that case has to
    // notify the grid itself.
    const OpCase cases[] = {
        {"append", [](auto& d) { d.InsertItemsAtEnd({"x", "y"}); }, {"item0", "item1", "item2"}, 42},
        {"insert at start", [](auto& d) { d.InsertItemsAtStart({"a", "b", "c"}); }, {"a", "b", "c", "item0"}, 43},
        {"insert one inside", [](auto& d) { d.InsertOne(1, "z"); }, {"item0", "z", "item1"}, 41},
        {"remove a range", [](auto& d) { d.RemoveItems(1, 3); }, {"item0", "item4", "item5"}, 37},
        {"remove from the end", [](auto& d) { d.RemoveItemsFromEnd(39); }, {"item0"}, 1},
        {"replace all", [](auto& d) { d.ResetItems(Items(5, "new")); }, {"new0", "new1", "new2"}, 5},
        {"changed in place", [](auto& d) {
             d.List()[0] = "edited";
             d.List().push_back("tail");
             d.NotifyListChangedExternally();
         }, {"edited", "item1"}, 41},
        {"insert past the end is refused", [](auto& d) { d.InsertItems(41, {"no"}); }, {"item0", "item1"}, 40},
        {"remove past the end is refused", [](auto& d) { d.RemoveItems(39, 2); }, {"item0", "item1"}, 40},
        {"clear", [](auto& d) { d.Clear(); }, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same 40 items, and errors are cleared afterwards so that only
        // the operation's own reports count.
        grid->Data.ResetItems(Items(40));
        errors.clear();
        c.op(grid->Data);
        EXPECT_EQ(grid->Data.Count(), c.count);
        EXPECT_EQ(grid->itemCount(), c.count);
        for (size_t i = 0; i < c.want.size() && i < 3; ++i) EXPECT_EQ(grid->Data[static_cast<int>(i)], c.want[i]);
        // The case name decides whether an error is expected: a new case that should be rejected
        // needs "refused" in its name, and others must not have it.
        EXPECT_EQ(std::string(c.name).find("refused") != std::string::npos, !errors.empty());
        ExpectCellsMatchData();
        // Sixteen items fit the kept rows: 40 items end at 15, 5 items at 4, and an empty list at
        // -1.
        EXPECT_EQ(grid->lastShownItem(), std::min(c.count, 16) - 1);
        // An odd count still takes a whole last row: 41 items need 21 rows, a height of 1050.
        EXPECT_FLOAT_EQ(grid->contentHeight(), ((c.count + 1) / 2) * 50.f);
    }
}

TEST_F(RecyclingGridTest, ChangesBindOnlyTheShownItemsTheyMove) {
    grid->Data.InsertItemsAtEnd(Items(40));
    grid->binds.clear();
    // The new text takes index 10 and the old items 10 to 14 move up to 11 to 15, so just these
    // six shown cells have new content.
    grid->Data.InsertOne(10, "new");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(grid->binds.count(i), 0u) << "item " << i << " did not change";
    for (int i = 10; i <= 15; ++i) EXPECT_EQ(grid->binds[i], 1) << "item " << i << " moved";
    ExpectCellsMatchData();
}

TEST_F(RecyclingGridTest, ItemsGivenBeforeTheFirstFrameShowOnIt) {
    auto* view = scroll->gameObject();
    Engine::Get().Destroy(grid);
    auto* late = view->AddComponent<TestGrid>();
    late->cellSize = {50, 50};
    late->cellTemplate = grid->cellTemplate;
    // This list is not tied to the adapter until Start, so the texts go straight in and the count
    // is passed separately by ResetItems.
    late->Data.List() = Items(30);
    late->ResetItems(30);  // before its first frame: only the count
    EXPECT_FALSE(late->initialized());
    EXPECT_EQ(late->cellCount(), 0);
    Frame();
    EXPECT_TRUE(late->initialized());
    // Start must keep both the texts and the count: 30 items are more than enough to fill the 16
    // kept cells.
    EXPECT_EQ(late->visibleCellCount(), 16);
}

TEST_F(RecyclingGridTest, DraggingScrollsAndTheGridFollows) {
    grid->Data.InsertItemsAtEnd(Items(100));
    EventSystem::Get().Process({0, PointerPhase::Down, {100, 100}});
    EventSystem::Get().Process({0, PointerPhase::Move, {100, 150}});
    EventSystem::Get().Process({0, PointerPhase::Move, {100, 300}});
    EventSystem::Get().Process({0, PointerPhase::Up, {100, 300}});
    // The content moves by the pointer's full way from the press, 300 - 100 = 200, including the
    // first move.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 200);
    Frame();
    // The view now spans 200 to 500 and touches rows 4 to 10. A margin row on each side makes it 3
    // to 11, so the items run from 6 to 23.
    EXPECT_EQ(grid->firstShownItem(), 6) << "rows 4.. in view, one of margin";
    EXPECT_EQ(grid->lastShownItem(), 2 * 11 + 1);
    ExpectCellsMatchData();
}

TEST_F(RecyclingGridTest, MissingViewsAndTemplateAreReported) {
    grid->cellTemplate = Template::Parse(R"({"name": "Bare", "components": [{"type": "RectTransform"}]})");
    grid->Data.InsertItemsAtEnd(Items(1));
    EXPECT_FALSE(errors.empty()) << "the holder's view lookup names the missing path";
    errors.clear();
    // The list is emptied before the template goes, so this grid has nothing left to build when
    // the frame below runs.
    grid->Data.Clear();
    grid->cellTemplate.reset();
    auto* bare = scroll->gameObject()->AddComponent<RecyclingGridAdapter>();
    bare->cellTemplate.reset();
    Frame();
    // Called after the frame that starts the adapter, since before it ResetItems would only store
    // the count and build no cells.
    bare->ResetItems(10);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(bare->cellCount(), 0);
}

}  // namespace
