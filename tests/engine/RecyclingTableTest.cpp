/*
 * Checks a table view that asks a data source for row counts, heights and cells, and keeps cells
 * only for rows in view. TestSource plays that source: it first asks the table for a pooled cell,
 * instantiates a template only when there is none, and records every visibility change and click
 * as a short text. Tests set the source's fields, call ReloadData so that the table reads them,
 * then scroll or send pointer events. The counts of made cells show reuse, and the notices show
 * which rows came and went.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/serial/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/uilist/RecyclingTableView.h"

using namespace engine;

namespace {

// Rows of varying identifiers ("A" for even rows, "B" for odd ones unless all
// are "A"), each cell made from its identifier's template when none is pooled.
class TestSource : public Component, public RecyclingTableDataSource {
public:
    int rows = 100;
    float height = 50;
    // When not empty it needs an entry for every row, because heights are read by row index; when
    // empty, all rows use height.
    std::vector<float> heights;  // per row when set
    bool twoKinds = false;
    bool giveNull = false;
    // Counts instantiated cells by identifier; a cell taken from the pool leaves it unchanged.
    std::map<std::string, int> made;
    std::vector<std::string> notices;  // "+3", "-0", "click 4"
    std::map<std::string, std::shared_ptr<Template>> templates;

    int GetNumberOfRowsForTableView(RecyclingTableView*) override { return rows; }
    float GetHeightForRowInTableView(RecyclingTableView*, int row) override {
        return heights.empty() ? height : heights[row];
    }
    RecyclingTableCell* GetCellForRowInTableView(RecyclingTableView* t, int row) override {
        if (giveNull) return nullptr;
        // The condition groups as (twoKinds and odd row), so with twoKinds row 3 gives B and row 4
        // gives A.
        std::string id = twoKinds && row % 2 ? "B" : "A";
        // Asking the pool first is what makes reuse happen; instantiating straight away would make
        // a new cell for every row scrolled in.
        RecyclingTableCell* cell = t->DequeueReusableCell(id);
        if (!cell) {
            cell = templates[id]->InstantiateAs<RecyclingTableCell>();
            ++made[id];
        }
        EXPECT_EQ(cell->reuseIdentifier, id) << "a dequeued cell has the identifier asked for";
        // A reused cell still carries the name of its former row, so it is set each time.
        cell->gameObject()->set_name("Row" + std::to_string(row));
        return cell;
    }
    void TableViewCellVisibilityChanged(RecyclingTableView*, int row, bool on) override {
        notices.push_back((on ? "+" : "-") + std::to_string(row));
    }
    void TableViewCellClicked(RecyclingTableView*, int row) override { notices.push_back("click " + std::to_string(row)); }
};

class RecyclingTableTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(200, 400);
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // A 100 x 300 viewport in the middle of the screen: x 50..150, y 50..350.
        auto* view = GameObject::Create("Table", canvas);
        view->AddComponent<RectTransform>()->set_sizeDelta({100, 300});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
        table = view->AddComponent<RecyclingTableView>();
        source = GameObject::Create("Source")->AddComponent<TestSource>();
        // The identifier is spliced into the template text, so each new cell already carries the
        // one that GetCellForRowInTableView checks.
        for (const char* id : {"A", "B"})
            source->templates[id] = Template::Parse(std::string(R"({"name": "Cell", "components": [
                {"type": "RectTransform"}, {"type": "Image"},
                {"type": "RecyclingTableCell", "fields": {"reuseIdentifier": ")") + id + R"("}}]})");
        table->set_dataSource(source);
    }
    void ScrollTo(float y) {
        scroll->content->set_anchoredPosition({0, y});
        Engine::Get().Step(1.0f / 60);  // the table follows at the end of the frame
    }
    // Rows without a cell are left out rather than reported, so a source that gives no cells
    // yields an empty result. A first row of -1 ends the loop at once.
    std::vector<int> ShownRows() const {
        std::vector<int> out;
        for (int r = table->firstVisibleRow(); r >= 0 && r <= table->lastVisibleRow(); ++r)
            if (auto* c = table->CellForRow(r)) {
                EXPECT_EQ(c->row(), r);
                EXPECT_TRUE(c->gameObject()->activeInHierarchy());
                out.push_back(r);
            }
        return out;
    }
    ScrollRect* scroll = nullptr;
    RecyclingTableView* table = nullptr;
    TestSource* source = nullptr;
};

// Both ends are included: Range(0, 5) holds six rows.
std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

TEST_F(RecyclingTableTest, OnlyRowsInViewHaveCellsAndScrolledOutCellsAreReused) {
    table->ReloadData();
    EXPECT_FLOAT_EQ(table->contentHeight(), 5000);
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 5000);
    EXPECT_EQ(ShownRows(), Range(0, 5)) << "row 6 starts exactly at the bottom edge";
    // Cells fill the content's width at their row.
    RectTransform* r2 = RectTransform::Of(table->CellForRow(2)->gameObject());
    EXPECT_FLOAT_EQ(r2->rect().width, 100);
    EXPECT_FLOAT_EQ(r2->rect().height, 50);
    EXPECT_FLOAT_EQ(r2->anchoredPosition().y, -100);

    // The view spans 25 to 325, so row 0 is still partly shown and row 6, starting at 300, has
    // come in.
    ScrollTo(25);
    EXPECT_EQ(ShownRows(), Range(0, 6));
    // Steps of 13 are shorter than a row, so every row is shown on the way. The last offset is
    // 4700, the content's 5000 less the viewport's 300.
    for (float y = 25; y <= 4700; y += 13) ScrollTo(y);
    ScrollTo(4700);
    EXPECT_EQ(ShownRows(), Range(94, 99));
    // A 300-high view cut across rows of 50 touches seven at most, and cells leaving at the top
    // serve the rows entering below.
    EXPECT_EQ(source->made["A"], 7) << "never more cells than rows in view at once";
    EXPECT_EQ(table->cellCount(), 7);
    // Every row was announced once on the way down, and left again unless still shown.
    std::set<int> on, off;
    // The sign picks the set and the rest of the text is the row. Rows 94 to 99 are still shown at
    // the end, which leaves 94 rows that went out.
    for (auto& n : source->notices) (n[0] == '+' ? on : off).insert(std::stoi(n.substr(1)));
    EXPECT_EQ(on.size(), 100u);
    EXPECT_EQ(off.size(), 94u);
}

TEST_F(RecyclingTableTest, CellsAreReusedOnlyForTheirIdentifier) {
    source->twoKinds = true;
    table->ReloadData();
    // Going down and back up mixes both kinds in the pool, which would bring out a cell handed to
    // the wrong identifier.
    for (float y = 0; y <= 4700; y += 20) ScrollTo(y);
    for (float y = 4700; y >= 0; y -= 35) ScrollTo(y);
    // At most 7 rows show at once: 4 of one kind and 4 of the other.
    EXPECT_LE(source->made["A"], 4);
    EXPECT_LE(source->made["B"], 4);
    EXPECT_EQ(table->DequeueReusableCell("missing"), nullptr);
}

TEST_F(RecyclingTableTest, ReloadTakesNewCountsAndHeights) {
    table->ReloadData();
    // Rows 20 to 25 are shown here, so the reload below has to announce that row 20 left.
    ScrollTo(1000);
    source->notices.clear();
    source->rows = 4;
    source->heights = {10, 200, 30, 40};
    table->ReloadData();
    // The four heights add up to 280, less than the 300 viewport, so the only valid offset is 0
    // and all four rows show.
    EXPECT_FLOAT_EQ(table->contentHeight(), 280);
    // Row 2 starts below rows 0 and 1: 10 + 200 = 210.
    EXPECT_FLOAT_EQ(table->RowTop(2), 210);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 0) << "the offset came back within the content";
    EXPECT_EQ(ShownRows(), Range(0, 3));
    for (int r = 0; r < 4; ++r) EXPECT_NE(std::find(source->notices.begin(), source->notices.end(), "+" + std::to_string(r)), source->notices.end());
    EXPECT_NE(std::find(source->notices.begin(), source->notices.end(), "-20"), source->notices.end());
    EXPECT_FLOAT_EQ(RectTransform::Of(table->CellForRow(1)->gameObject())->rect().height, 200);
    // Six rows were shown before and after the jump to 1000, so six cells were enough, and four
    // rows need no more.
    EXPECT_EQ(source->made["A"], 6) << "a reload reuses the cells it had";

    source->rows = 0;
    table->ReloadData();
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(table->firstVisibleRow(), -1);
    EXPECT_FLOAT_EQ(table->contentHeight(), 0);
}

TEST_F(RecyclingTableTest, ClicksReachTheDataSourceWithTheRow) {
    table->ReloadData();
    ScrollTo(100);  // row 2 is at the top: screen y 350..300
    // Scrolling left visibility notices behind; without clearing them the click would not be the
    // only entry.
    source->notices.clear();
    // Press and release at the same point make a click rather than a drag.
    EventSystem::Get().Process({0, PointerPhase::Down, {100, 320}});
    EventSystem::Get().Process({0, PointerPhase::Up, {100, 320}});
    ASSERT_EQ(source->notices.size(), 1u);
    EXPECT_EQ(source->notices[0], "click 2");
}

TEST_F(RecyclingTableTest, DraggingScrollsAndTheTableFollows) {
    table->ReloadData();
    EventSystem::Get().Process({0, PointerPhase::Down, {100, 100}});
    EventSystem::Get().Process({0, PointerPhase::Move, {100, 150}});
    EventSystem::Get().Process({0, PointerPhase::Move, {100, 250}});
    EventSystem::Get().Process({0, PointerPhase::Up, {100, 250}});
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 150);
    Engine::Get().Step(1.0f / 60);
    // The view spans 150 to 450: row 3 starts at its top edge, and row 9 starts exactly at the
    // bottom edge and stays out.
    EXPECT_EQ(ShownRows(), Range(3, 8));
}

TEST_F(RecyclingTableTest, MissingCellsAndAGoneDataSourceAreSafe) {
    source->giveNull = true;
    table->ReloadData();
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(ShownRows().empty());
    // The count is taken after the reload, so one more request for the missing cells during the
    // scroll would raise it.
    size_t errorCount = errors.size();
    ScrollTo(0);
    EXPECT_EQ(errors.size(), errorCount) << "an empty row is not asked again until a reload";

    source->giveNull = false;
    table->ReloadData();
    EXPECT_EQ(ShownRows(), Range(0, 5));
    Engine::Get().Destroy(source->gameObject());
    // The table drops its source as soon as the object is destroyed, before another frame runs.
    EXPECT_EQ(table->dataSource(), nullptr);
    // Scrolling and reloading without a source must both work; the reload then treats the table as
    // having no rows.
    ScrollTo(400);
    table->ReloadData();
    EXPECT_EQ(table->numberOfRows(), 0);
}

}  // namespace
