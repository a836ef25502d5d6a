/*
 * Checks how a list controller turns a width and an item count into cells per row, row height and
 * row count, and how the rows then map to data. The first tests set no table view or cell template
 * and read only the numbers after UpdateTable. The last one wires up a scroll rect, content, table
 * and parsed template before UpdateTable, then inspects the cells of the final row.
 */
#include <vector>

#include "KitFixture.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/uilist/RecyclingTableView.h"
#include "uikit/list/UICellBase.h"
#include "uikit/list/UICellItemBase.h"
#include "uikit/list/UITableViewControllerBase.h"

using engine::Engine;
using engine::GameObject;

namespace {

class ListTest : public uikittest::KitTest {
protected:
    // The entries are default ones made by resize, since only their number enters the row
    // arithmetic.
    UITableViewControllerBase* List(float width, int items) {
        GameObject* go = Element("List", canvas, {width, 1000});
        auto* list = go->AddComponent<UITableViewControllerBase>();
        list->listItem.resize(items);
        return list;
    }
};

TEST_F(ListTest, AutoRowsFitTheWidth) {
    struct Case {
        float width;
        int items, perRow, height, rows;
    };
    // Traced for 1000 and 5 items: 1000 / 512 is about 1.95, which becomes 2 per row, the height
    // becomes 1000 / 2 = 500, and 5 items fill 3 rows. A width below one cell still gets one per
    // row, and no items give no rows though the height is fitted all the same.
    for (Case c : {Case{1000, 5, 2, 500, 3}, Case{1024, 4, 2, 512, 2}, Case{1000, 0, 2, 500, 0},
                   Case{300, 3, 1, 300, 3}}) {
        SCOPED_TRACE(c.width);
        UITableViewControllerBase* list = List(c.width, c.items);
        EXPECT_EQ(list->heightCell, 512);
        list->UpdateTable(true, true);
        EXPECT_EQ(list->oneCellNum, c.perRow);
        EXPECT_EQ(list->heightCell, c.height);
        EXPECT_EQ(list->numRows, c.rows);
    }
}

TEST_F(ListTest, NothingIsLaidOutWithoutWidthItemsARowOrRowHeight) {
    UITableViewControllerBase* unsized = List(0, 5);
    unsized->UpdateTable(true, true);
    EXPECT_EQ(unsized->oneCellNum, 0);
    EXPECT_EQ(unsized->numRows, 0);
    EXPECT_EQ(unsized->heightCell, 512);

    UITableViewControllerBase* flat = List(1000, 5);
    flat->heightCell = 0;
    flat->UpdateTable(true, true);
    EXPECT_EQ(flat->numRows, 0);
    flat->heightCell = 100;
    // The fit is switched off by the second argument here, so the zero set by hand is what
    // UpdateTable has to cope with.
    flat->oneCellNum = 0;
    flat->UpdateTable(true, false);
    EXPECT_EQ(flat->numRows, 0);
}

TEST_F(ListTest, RowsOfThreeShareTheWidthAndTheLastRowHidesWhatIsPastTheData) {
    UITableViewControllerBase* list = List(1000, 5);
    GameObject* go = list->gameObject();
    auto* scroll = go->AddComponent<engine::ScrollRect>();
    GameObject* content = Element("Content", go, {1000, 0});
    scroll->content = engine::RectTransform::Of(content);
    auto* table = go->AddComponent<engine::RecyclingTableView>();
    list->tableView = table;
    // The `ref` ties objContent to the child named Content, so hiding an item's content leaves the
    // item object itself in its row.
    list->cellItemPrefab = engine::Template::Parse(
        R"({"name": "Item", "components": [{"type": "RectTransform"}, {"type": "UICellItemBase",
            "fields": {"objContent": {"ref": "Content"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
    ASSERT_NE(list->cellItemPrefab, nullptr);
    list->oneCellNum = 3;
    list->heightCell = 300;
    list->UpdateTable(true, false);
    EXPECT_EQ(list->numRows, 2);
    auto* last = dynamic_cast<UICellBase*>(table->CellForRow(1));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->listItem.size(), 3u);
    std::vector<int> indexes;
    std::vector<bool> shown;
    for (auto& r : last->listItem) {
        indexes.push_back(r->index);
        shown.push_back(r->objContent->activeSelf());
        // 20 units come off the width before it is shared: 980 / 3, about 326.67 each.
        EXPECT_FLOAT_EQ(r->width, (1000.0f - 20) / 3);
    }
    // An index is row times three plus column, so row 1 starts at 3. The data ends at index 4,
    // hence slot 5 exists but its content is hidden.
    EXPECT_EQ(indexes, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    int clicked = -1;
    last->listItem[1]->callbackClick = [&](UICellItemBase* it) { clicked = it->index; };
    last->listItem[1]->OnItemClick();
    EXPECT_EQ(clicked, 4);
}

}  // namespace
