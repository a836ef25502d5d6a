// The layout components' figures, one case each: sizes, placement, scaling,
// rows, columns and grids, and the measuring functions.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "UikitTestSupport.h"
#include "uikit/layout/LayOutGrid.h"
#include "uikit/layout/LayOutHorizontal.h"
#include "uikit/layout/LayOutRelation.h"
#include "uikit/layout/LayOutScale.h"
#include "uikit/layout/LayOutSize.h"
#include "uikit/layout/LayOutUtil.h"
#include "uikit/layout/LayOutVertical.h"
#include "uikit/view/UIVantor.h"
#include "uikit/view/UIView.h"

using engine::GameObject;
using engine::Vec2;
using uikittest::UikitTest;

namespace {

using Size = LayOutSize::Type;

// One row of the table. The function builds its own scene, lays it out and returns the values to
// compare; they are matched by position with the expected ones, so both lists need the same length
// and order.
struct Figure {
    std::string name;
    std::function<std::vector<float>(UikitTest&)> run;
    std::vector<float> expected;
};

// Test helpers reachable from the table's functions.
struct Make : UikitTest {
    using UikitTest::Element;
    using UikitTest::PosOf;
    using UikitTest::SizeOf;
};

// A LayOutSize on a child of a parent of the given size.
LayOutSize* Sized(Vec2 parent, Size x, Size y) {
    GameObject* p = Make::Element("Parent", nullptr, parent);
    // Starts at 50 x 50, which none of the cases using this helper expects, so a pass that did
    // nothing would fail.
    GameObject* e = Make::Element("E", p, {50, 50});
    auto* ly = e->AddComponent<LayOutSize>();
    ly->typeX = x;
    ly->typeY = y;
    return ly;
}

// Runs one pass and gives width, then height; cases that care about one axis pick it by index.
std::vector<float> SizeAfterLayOut(LayOutSize* ly) {
    ly->LayOut();
    Vec2 s = Make::SizeOf(ly->gameObject());
    return {s.x, s.y};
}

// Three children of the given widths in a group of the given size.
template <typename Group>
Group* GroupOf(Vec2 size, std::vector<Vec2> children) {
    GameObject* g = Make::Element("Group", nullptr, size);
    for (size_t i = 0; i < children.size(); ++i) Make::Element("C" + std::to_string(i), g, children[i]);
    // The group component is added last, so that the children are already there when it wakes.
    return g->AddComponent<Group>();
}

// Gives the centres in sibling order, which is the order of creation and not one sorted by
// position.
std::vector<float> ChildXs(GameObject* g) {
    std::vector<float> xs;
    for (GameObject* c : g->children()) xs.push_back(Make::PosOf(c).x);
    return xs;
}

const std::vector<Figure>& Figures() {
    // The table is built once, on the first call, but the scenes are not: each function makes its
    // objects when it is run, so they belong to the scene of that moment.
    static const std::vector<Figure> figures = {
        {"PARENT 0.5 with margins 10 and 30",
         [](UikitTest&) {
             auto* ly = Sized({1000, 600}, Size::PARENT, Size::PARENT);
             // The ratio is applied before the margins: 1000 * 0.5 - 10 - 30 = 460. Taking the
             // margins off first would give 480.
             ly->ratioW = 0.5f;
             ly->offsetMin_ = {10, 0};
             ly->offsetMax_ = {30, 0};
             return std::vector<float>{SizeAfterLayOut(ly)[0]};
         },
         {460}},
        {"PARENT_MIN", [](UikitTest&) { return SizeAfterLayOut(Sized({1000, 600}, Size::PARENT_MIN, Size::PARENT_MIN)); },
         {600, 600}},
        {"MAX",
         [](UikitTest&) {
             auto* ly = Sized({1000, 600}, Size::PARENT, Size::PARENT);
             // The larger of the two computed sides, 1000 against 600, is used for both.
             ly->typeWidthHeightScale = LayOutSize::TypeWidthHeightScale::MAX;
             return SizeAfterLayOut(ly);
         },
         {1000, 1000}},
        {"banner 128",
         [](UikitTest&) {
             AdKitCommon::main().heightAdCanvas = 128;
             auto* ly = Sized({720, 1280}, Size::PARENT, Size::PARENT);
             ly->enableOffsetAdBanner = true;
             // The banner comes off the height: 1280 - 128 = 1152.
             return std::vector<float>{SizeAfterLayOut(ly)[1]};
         },
         {1152}},
        {"a row",
         [](UikitTest&) {
             auto* row = GroupOf<LayOutHorizontal>({500, 100}, {{100, 100}, {100, 100}, {100, 100}});
             // Three children and two spaces take 320, so the row starts at -160, the first centre
             // is at -110 and the next ones follow 110 apart.
             row->space = {10, 0};
             row->LayOut();
             return ChildXs(row->gameObject());
         },
         {-110, 0, 110}},
        {"force-expand with spacing 50",
         [](UikitTest&) {
             auto* row = GroupOf<LayOutHorizontal>({500, 100}, {{100, 100}, {100, 100}, {100, 100}});
             row->space = {10, 0};
             row->childForceExpandWidth = true;
             row->LayOut();
             std::vector<float> out = ChildXs(row->gameObject());
             // Read after the pass because expanding replaces the 10 set above. The 200 left over
             // by the children is split into four equal gaps, the two ends included, so the
             // spacing becomes 50 and the centres lie 150 apart.
             out.push_back(row->space.x);
             return out;
         },
         {-150, 0, 150, 50}},
        {"RIGHT; outside",
         [](UikitTest&) {
             GameObject* p = Make::Element("Parent", nullptr, {1000, 600});
             auto* ly = Make::Element("E", p, {100, 100})->AddComponent<LayOutRelation>();
             ly->align = LayOutBase::Align::RIGHT;
             ly->offset = {20, 0};
             ly->LayOut();
             // Inside, the right edge 500 less half the width 50 and the offset 20 gives 430. With
             // isOutSide the half width is no longer taken off, which gives 480.
             float inside = Make::PosOf(ly->gameObject()).x;
             ly->isOutSide = true;
             ly->LayOut();
             return std::vector<float>{inside, Make::PosOf(ly->gameObject()).x};
         },
         {430, 480}},
        {"SCREEN_MAX on 1080 x 1920",
         [](UikitTest&) {
             // The host canvas supplies the screen size, as the element itself has no parent.
             HandMadeHost(Make::Element("HostCanvas", nullptr, {1080, 1920}));
             GameObject* e = Make::Element("Bg", nullptr, {540, 960});
             auto* ly = e->AddComponent<LayOutScale>();
             // Changing the type also applies it, so no LayOut call follows. The element ends at
             // the middle of the 1080 x 1920 screen, and both ratios, 1080 / 540 and 1920 / 960,
             // are 2.
             ly->UpdateType(LayOutScale::Type::SCREEN_MAX);
             engine::Vec3 p = e->position();
             return std::vector<float>{p.x, p.y, p.z, e->localScale().x};
         },
         {540, 960, 0, 2}},
        {"MATCH_HEIGHT", [](UikitTest&) { return SizeAfterLayOut(Sized({1000, 600}, Size::MATCH_HEIGHT, Size::PARENT)); },
         {600, 600}},
        {"BETWEEN_TWO_TARGET",
         [](UikitTest&) {
             GameObject* p = Make::Element("Parent", nullptr, {1000, 600});
             GameObject* left = Make::Element("L", p, {100, 50}, {50, 0});
             GameObject* right = Make::Element("R", p, {100, 50}, {210, 0});
             std::vector<float> out;
             // The facing edges are at 100 and 160, so the gap is 60. The second round swaps the
             // targets: their order must not turn the width negative.
             for (auto [a, b] : {std::pair{left, right}, std::pair{right, left}}) {
                 auto* ly = Make::Element("E", p, {10, 10})->AddComponent<LayOutSize>();
                 ly->typeX = Size::BETWEEN_TWO_TARGET;
                 ly->target = a;
                 ly->target2 = b;
                 out.push_back(SizeAfterLayOut(ly)[0]);
             }
             return out;
         },
         {60, 60}},
        {"the column's first child",
         [](UikitTest&) {
             auto* col = GroupOf<LayOutVertical>({100, 340}, {{100, 30}, {100, 30}, {100, 30}});
             col->space = {0, 10};
             // The children's own height of 30 is replaced. Four spaces of 10, the two ends
             // included, leave 300 of the 340, so each child gets 100 and the first centre lies at
             // 170 - 10 - 50 = 110.
             col->childControlHeight = true;
             col->LayOut();
             GameObject* first = col->gameObject()->child(0);
             return std::vector<float>{Make::PosOf(first).y, Make::SizeOf(first).y};
         },
         {110, 100}},
        {"the grid's first child",
         [](UikitTest&) {
             auto* grid = GroupOf<LayOutGrid>({220, 220}, {{100, 100}, {100, 100}, {100, 100}, {100, 100}});
             grid->row = grid->col = 2;
             grid->space = {10, 10};
             grid->LayOut();
             // The first child is the upper left one, so its y is positive. Two children of 100
             // and a space of 10 span 210, which puts the first centre 105 - 50 = 55 from the
             // middle on both axes.
             Vec2 p = Make::PosOf(grid->gameObject()->child(0));
             return std::vector<float>{p.x, p.y};
         },
         {-55, 55}},
        {"content size",
         [](UikitTest&) {
             GameObject* e = Make::Element("Pic", nullptr, {10, 10});
             // The size comes from the texture at 100 pixels to the unit, so the element's 10 x 10
             // rectangle plays no part.
             e->AddComponent<UIView>()->texture =
                 engine::Texture::FromRGBA(512, 256, std::vector<uint8_t>(512 * 256 * 4, 0));
             Vec2 c = UIVantor::GetContentSize(e);
             return std::vector<float>{c.x, c.y};
         },
         {5.12f, 2.56f}},
        {"bound size",
         [](UikitTest&) {
             GameObject* e = Make::Element("E", nullptr, {200, 100});
             e->set_localScale({0.5f, 2, 1});
             // The element's own scale counts, axis by axis: 200 * 0.5 = 100 and 100 * 2 = 200.
             Vec2 b = UIVantor::GetBoundSizeOfElement(e);
             return std::vector<float>{b.x, b.y};
         },
         {100, 200}},
    };
    return figures;
}

}  // namespace

class LayoutFiguresTest : public UikitTest {};

TEST_F(LayoutFiguresTest, EveryFigure) {
    for (const Figure& f : Figures()) {
        SCOPED_TRACE(f.name);
        // Every case gets a fresh fixture. The framework has already called SetUp once and will
        // call TearDown once more at the end, so closing first and opening again keeps the calls
        // in pairs.
        TearDown();
        SetUp();
        std::vector<float> got = f.run(*this);
        // Guards the indexing below. A failure here leaves the whole test, so the cases after it
        // are not run, whereas a wrong value lets the rest go on.
        ASSERT_EQ(got.size(), f.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], f.expected[i], 1e-3f) << "value " << i;
    }
}
