// Layout components beyond the figures: repeated passes, orientation
// switches, missing targets, children of unequal sizes and hidden children.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/Common.h"
#include "UikitTestSupport.h"
#include "uikit/layout/LayOut.h"
#include "uikit/layout/LayOutBetween.h"
#include "uikit/layout/LayOutElement.h"
#include "uikit/layout/LayOutGrid.h"
#include "uikit/layout/LayOutHorizontal.h"
#include "uikit/layout/LayOutRelation.h"
#include "uikit/layout/LayOutRelation2.h"
#include "uikit/layout/LayOutScale.h"
#include "uikit/layout/LayOutSize.h"
#include "uikit/layout/LayOutVertical.h"

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using Size = LayOutSize::Type;

class LayoutBehaviourTest : public uikittest::UikitTest {};

// Only the height is computed from the parent: 1280 less the margins 20 + 40 and the banner's 128
// gives 1092. The width is the element's own size, so taking margins off it would feed on its own
// result, 300, 260, 220 and so on. Three passes bring out such a drift, which a single pass could
// hide.
TEST_F(LayoutBehaviourTest, MarginsAndBannerComeOffOnlyComputedAxes) {
    AdKitCommon::main().heightAdCanvas = 128;
    GameObject* p = Element("Parent", nullptr, {1000, 1280});
    auto* ly = Element("E", p, {300, 200})->AddComponent<LayOutSize>();
    ly->typeX = Size::CONTENT;
    ly->typeY = Size::PARENT;
    ly->offsetMin_ = {10, 20};
    ly->offsetMax_ = {30, 40};
    ly->enableOffsetAdBanner = true;
    for (int pass = 0; pass < 3; ++pass) ly->LayOut();
    EXPECT_EQ(SizeOf(ly->gameObject()), (Vec2{300, 1280 - 60 - 128}));
}

TEST_F(LayoutBehaviourTest, MissingTargetsKeepTheCurrentSize) {
    GameObject* p = Element("Parent", nullptr, {1000, 600});
    // These types all measure against target objects, and none is set here. The 70 x 80 start
    // differs from the parent's size, so a fallback to the parent would show.
    for (Size t : {Size::TARGET, Size::MATCH_TARGET, Size::BETWEEN_SIDE_TARGET, Size::BETWEEN_TWO_TARGET}) {
        SCOPED_TRACE(static_cast<int>(t));
        auto* ly = Element("E", p, {70, 80})->AddComponent<LayOutSize>();
        ly->typeX = ly->typeY = t;
        ly->LayOut();
        EXPECT_EQ(SizeOf(ly->gameObject()), (Vec2{70, 80}));
    }
    // Without a parent rectangle nothing changes either.
    auto* lone = GameObject::Create("Lone")->AddComponent<LayOutSize>();
    lone->typeX = Size::PARENT;
    // Nothing is checked afterwards for this one: the pass only has to get through without a
    // parent rectangle.
    lone->LayOut();
    auto* rel = Element("R", p, {10, 10}, {5, 6})->AddComponent<LayOutRelation>();
    rel->type = LayOutRelation::Type::TARGET;
    rel->align = LayOutBase::Align::LEFT;
    rel->LayOut();
    auto* rel2 = Element("R2", p, {10, 10}, {5, 6})->AddComponent<LayOutRelation2>();
    rel2->typeX = rel2->typeY = LayOutRelation2::Type::BETWEEN_TWO_TARGET;
    // Waking placed it by the default settings; start again from (5, 6).
    engine::RectTransform::Of(rel2->gameObject())->set_anchoredPosition({5, 6});
    rel2->LayOut();
    auto* between = Element("B", p, {10, 10}, {5, 6})->AddComponent<LayOutBetween>();
    between->type = LayOutBetween::Type::TARGET;
    between->LayOut();
    // The three placement components share one check, and the object's name in the message tells
    // which of them moved.
    for (GameObject* go : {rel->gameObject(), rel2->gameObject(), between->gameObject()})
        EXPECT_EQ(PosOf(go), (Vec2{5, 6})) << go->name();
}

// Both axes ask for the gap to the side, but UP describes a vertical gap, so only the height
// follows it, 300 - 200 = 100, and the width stays at 80.
TEST_F(LayoutBehaviourTest, SideTargetSetsOnlyTheSideAxis) {
    GameObject* p = Element("Parent", nullptr, {1000, 600});
    GameObject* bar = Element("Bar", p, {1000, 100}, {0, 150});
    auto* ly = Element("E", p, {80, 80})->AddComponent<LayOutSize>();
    ly->typeX = ly->typeY = Size::BETWEEN_SIDE_TARGET;
    ly->sideType = LayOutSize::SideType::UP;
    ly->target = bar;
    ly->LayOut();
    // The bar's top is at 200, the parent's at 300.
    EXPECT_EQ(SizeOf(ly->gameObject()), (Vec2{80, 100}));
}

TEST_F(LayoutBehaviourTest, LandscapeValuesAndOrientationOnlyForms) {
    GameObject* p = Element("Parent", nullptr, {1000, 600});
    auto* h = Element("H", p, {10, 10})->AddComponent<LayOutSizeH>();
    auto* plain = Element("P", p, {10, 10})->AddComponent<LayOutSize>();
    // The cast is needed because a braced list in a range-for must hold a single type, and the two
    // pointers differ.
    for (LayOutSize* ly : {static_cast<LayOutSize*>(h), plain}) {
        ly->typeX = ly->typeY = Size::MATCH_VALUE;
        ly->width_ = 200;
        ly->height_ = 100;
        ly->widthH = 300;
        ly->heightH = 150;
    }
    h->LayOut();
    plain->LayOut();
    // The 10 x 10 start is neither pair of values, so it proves that the pass was turned down and
    // not that it picked the wrong pair.
    EXPECT_EQ(SizeOf(h->gameObject()), (Vec2{10, 10}));  // portrait: refused
    EXPECT_EQ(SizeOf(plain->gameObject()), (Vec2{200, 100}));
    // The same objects are laid out again after the switch, so the orientation has to be read on
    // each pass and not kept from waking. The H form now takes widthH and heightH, while the plain
    // one stays with width_ and height_.
    engine::Screen::SetSize(1920, 1080);
    h->LayOut();
    plain->LayOut();
    EXPECT_EQ(SizeOf(h->gameObject()), (Vec2{300, 150}));
    EXPECT_EQ(SizeOf(plain->gameObject()), (Vec2{200, 100}));
}

TEST_F(LayoutBehaviourTest, UnequalChildrenNeverOverlapInEitherOrder) {
    for (auto order : {LayOutBase::DispLayHorizontal::LEFT_TO_RIGHT, LayOutBase::DispLayHorizontal::RIGHT_TO_LEFT}) {
        SCOPED_TRACE(static_cast<int>(order));
        // Clears the previous round's row, so both orders start from an empty scene. Object
        // pointers must not be carried over this call.
        Engine::Get().Reset();
        GameObject* g = Element("Row", nullptr, {600, 100});
        // Unequal widths matter here: a step taken from one common width would still look right
        // with equal children. Left to right, the 300 wide row puts the centres at -125, -25 and
        // 100; right to left, c comes first and they are -100, 25 and 125.
        std::vector<GameObject*> c = {Element("a", g, {50, 50}), Element("b", g, {150, 50}), Element("c", g, {100, 50})};
        auto* row = g->AddComponent<LayOutHorizontal>();
        row->dispLayHorizontal = order;
        row->LayOut();
        // Sorted left to right, each child starts where the previous ends.
        std::vector<GameObject*> sorted = c;
        // The children keep their creation order in the group, so the list is turned round to run
        // from left to right on screen.
        if (order == LayOutBase::DispLayHorizontal::RIGHT_TO_LEFT) std::reverse(sorted.begin(), sorted.end());
        for (size_t i = 1; i < sorted.size(); ++i) {
            // Positions are centres, so half the width leads to an edge.
            float prevRight = PosOf(sorted[i - 1]).x + SizeOf(sorted[i - 1]).x / 2;
            float left = PosOf(sorted[i]).x - SizeOf(sorted[i]).x / 2;
            EXPECT_FLOAT_EQ(left, prevRight);
        }
        // Centred as a whole.
        EXPECT_FLOAT_EQ(PosOf(sorted.front()).x - SizeOf(sorted.front()).x / 2,
                        -(PosOf(sorted.back()).x + SizeOf(sorted.back()).x / 2));
    }
    GameObject* g = Element("Col", nullptr, {100, 600});
    GameObject* top = Element("top", g, {50, 200});
    GameObject* below = Element("below", g, {50, 50});
    g->AddComponent<LayOutVertical>()->LayOut();
    // The first child is the upper one. Its bottom edge, 100 below its centre, must meet the top
    // edge of the next, 25 above that one's centre.
    EXPECT_FLOAT_EQ(PosOf(top).y - 100, PosOf(below).y + 25);
}

TEST_F(LayoutBehaviourTest, HiddenAndIgnoredChildrenAreLeftOut) {
    GameObject* g = Element("Row", nullptr, {500, 100});
    GameObject* a = Element("a", g, {100, 100});
    // The left-out children start at different odd spots, (7, 7), (8, 8) and (9, 9), none of which
    // the row would give them, so staying there proves that they were skipped.
    GameObject* hidden = Element("hidden", g, {100, 100}, {7, 7});
    hidden->SetActive(false);
    GameObject* ignored = Element("ignored", g, {100, 100}, {8, 8});
    // There are two separate components with this flag, the kit's own and the engine's, and the
    // row has to respect both.
    ignored->AddComponent<LayOutElement>()->ignoreLayout = true;
    GameObject* engineIgnored = Element("engineIgnored", g, {100, 100}, {9, 9});
    engineIgnored->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    GameObject* b = Element("b", g, {100, 100});
    auto* row = g->AddComponent<LayOutHorizontal>();
    row->LayOut();
    // The pass writes the number of children it placed into col, so it follows the visible
    // children and is not a setting that survives.
    EXPECT_EQ(row->col, 2);
    EXPECT_FLOAT_EQ(PosOf(a).x, -50);
    EXPECT_FLOAT_EQ(PosOf(b).x, 50);
    EXPECT_EQ(PosOf(hidden), (Vec2{7, 7}));
    EXPECT_EQ(PosOf(ignored), (Vec2{8, 8}));
    // Hidden children now take a slot, in sibling order: a, hidden, b at -100, 0 and 100. The flag
    // does not bring back the ignored ones.
    row->enableHide = true;
    row->LayOut();
    EXPECT_EQ(row->col, 3);
    EXPECT_FLOAT_EQ(PosOf(hidden).x, 0);
    EXPECT_EQ(PosOf(engineIgnored), (Vec2{9, 9}));
}

TEST_F(LayoutBehaviourTest, GridWithOneChildBecomesOneByOneOnItsFirstFrame) {
    GameObject* g = Element("Grid", nullptr, {300, 300});
    GameObject* only = Element("only", g, {100, 100});
    // An inactive child does not count, so the grid is treated as having one child although it has
    // two.
    Element("off", g, {100, 100})->SetActive(false);
    auto* grid = g->AddComponent<LayOutGrid>();
    grid->row = grid->col = 3;
    // No LayOut call here: the first frame itself has to shrink the 3 x 3 grid and place the
    // child. With a single cell, the cell's centre is the grid's centre.
    Engine::Get().Step(0.01f);
    EXPECT_EQ(grid->row, 1);
    EXPECT_EQ(grid->col, 1);
    EXPECT_EQ(PosOf(only), (Vec2{0, 0}));
}

TEST_F(LayoutBehaviourTest, RelationTargetCornersAndRatio) {
    GameObject* p = Element("Parent", nullptr, {1000, 1000});
    GameObject* target = Element("T", p, {200, 100}, {100, 50});
    auto* rel = Element("E", p, {40, 20})->AddComponent<LayOutRelation>();
    rel->type = LayOutRelation::Type::TARGET;
    rel->target = target;
    rel->align = LayOutBase::Align::DOWN_LEFT;
    rel->offset = {5, 3};
    rel->LayOut();
    // Top-right corner at the target's bottom-left (0, 0) less the offsets.
    Vec2 e = PosOf(rel->gameObject());
    // Half the element's size is added to get from its centre to the corner, so the centre itself
    // lies at (-25, -13).
    EXPECT_FLOAT_EQ(e.x + 20, -5);
    EXPECT_FLOAT_EQ(e.y + 10, -3);

    auto* rel2 = Element("E2", p, {40, 20})->AddComponent<LayOutRelation2>();
    rel2->typeX = LayOutRelation2::Type::TARGET;
    rel2->targetX = target;
    rel2->alignX = LayOutBase::Align::CENTER;
    rel2->typeY = LayOutRelation2::Type::PARENT;
    rel2->alignY = LayOutBase::Align::Ratio;
    rel2->ratio = 0.25f;
    rel2->offset = {7, 9};
    rel2->LayOut();
    // The axes are worked out separately. Across, the target's centre 100 plus 7 gives 107;
    // upward, a quarter of the parent's height, 250 from its centre, plus 9 gives 259.
    EXPECT_EQ(PosOf(rel2->gameObject()), (Vec2{107, 259}));
}

TEST_F(LayoutBehaviourTest, RelationBannerOffsetIsNotAddedTwice) {
    AdKitCommon::main().heightAdCanvas = 100;
    GameObject* p = Element("Parent", nullptr, {1000, 1000});
    auto* down = Element("Down", p, {100, 100})->AddComponent<LayOutRelation>();
    down->align = LayOutBase::Align::DOWN;
    down->enableOffsetAdBanner = true;
    auto* keep = Element("Keep", p, {100, 100}, {0, 30})->AddComponent<LayOutRelation>();
    keep->align = LayOutBase::Align::LEFT;
    keep->enableOffsetAdBanner = true;
    // The second pass starts from the first one's result, so a banner height added to the current
    // position would show up here as 100 too much.
    for (int pass = 0; pass < 2; ++pass) down->LayOut(), keep->LayOut();
    // Resting on the bottom edge puts the centre at -500 + 50 = -450, and the banner lifts it to
    // -350.
    EXPECT_FLOAT_EQ(PosOf(down->gameObject()).y, -450 + 100);
    // LEFT does not compute the vertical position, so there is nothing to add the banner to and
    // the 30 stays.
    EXPECT_FLOAT_EQ(PosOf(keep->gameObject()).y, 30);
}

TEST_F(LayoutBehaviourTest, ScaleFitsTheContentAndWaitsAFrame) {
    GameObject* p = Element("Parent", nullptr, {100, 100});
    GameObject* e = Element("Pic", p, {10, 10});
    auto tex = engine::Texture::FromRGBA(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    // The picture's 200 x 100 is what gets fitted to the parent, not the element's 10 x 10
    // rectangle.
    e->AddComponent<engine::Image>()->sprite = engine::Sprite::Create(tex);
    auto* ly = e->AddComponent<LayOutScale>();
    Engine::Get().Step(0.01f);
    EXPECT_FLOAT_EQ(e->localScale().x, 1);  // not yet: one frame later
    Engine::Get().Step(0.01f);
    // The expected scales come from the same Common functions, so the test settles which sizes and
    // which function are used, not the arithmetic inside them.
    EXPECT_FLOAT_EQ(e->localScale().x, Common::GetBestFitScale(200, 100, 100, 100));
    ly->scaleType = LayOutScale::Type::ByX;
    ly->LayOut();
    // ByX takes the width for both sides, so the picture is fitted as if it were 200 x 200.
    EXPECT_FLOAT_EQ(e->localScale().x, Common::GetBestFitScale(200, 200, 100, 100));
    ly->scaleType = LayOutScale::Type::MAX;
    ly->LayOut();
    EXPECT_FLOAT_EQ(e->localScale().x, Common::GetMaxFitScale(200, 100, 100, 100));
    // An image without a picture leaves the scale alone.
    e->GetComponent<engine::Image>()->sprite = nullptr;
    // A scale that none of the fits above gives, so any write to it would be noticed.
    e->set_localScale({3, 3, 1});
    ly->LayOut();
    EXPECT_FLOAT_EQ(e->localScale().x, 3);
}

TEST_F(LayoutBehaviourTest, BetweenCentresOnTheGap) {
    AdKitCommon::main().heightAdCanvas = 100;
    GameObject* p = Element("Parent", nullptr, {1000, 1000});
    GameObject* bar = Element("Bar", p, {1000, 200}, {0, 0});
    auto* down = Element("E", p, {10, 10})->AddComponent<LayOutBetween>();
    down->type = LayOutBetween::Type::PARENT;
    down->targetMain = bar;
    // The banner raises the lower limit from -500 to -400, and the middle between that and -100 is
    // -250.
    down->align = LayOutBase::Align::DOWN;
    down->LayOut();
    // Between the bar's bottom (-100) and the parent's (-500), banner kept free.
    EXPECT_FLOAT_EQ(PosOf(down->gameObject()).y, (-100 - 500 + 100) / 2.0f);
    GameObject* right = Element("Right", p, {100, 100}, {300, 0});
    auto* mid = Element("M", p, {10, 10})->AddComponent<LayOutBetween>();
    mid->type = LayOutBetween::Type::TARGET;
    mid->targetMain = right;
    mid->target2 = Element("Left", p, {100, 100}, {-100, 0});
    mid->align = LayOutBase::Align::Horizontal;
    mid->LayOut();
    // The gap runs from the left box's right edge at -50 to the right box's left edge at 250, so
    // its middle is 100. Here the main target is the one on the right.
    EXPECT_FLOAT_EQ(PosOf(mid->gameObject()).x, 100);
}

TEST_F(LayoutBehaviourTest, PlainGridFillsCellsRowByRow) {
    ::LayOut grid;
    grid.row = 2;
    grid.col = 2;
    // Position and size: the area runs from -100 to 100 both ways, which makes four cells of 100
    // with centres at -50 and 50.
    grid.rect = {-100, -100, 200, 200};
    grid.LayOutItem();  // no items: nothing
    std::vector<GameObject*> items;
    // One item more than the four cells, so the last one has no cell and must stay at its start
    // (1, 1).
    for (int i = 0; i < 5; ++i) {
        items.push_back(Element("i" + std::to_string(i), nullptr, {10, 10}, {1, 1}));
        grid.AddItem(items.back());
    }
    grid.LayOutItem();
    // The first row is the lower one: y grows upward and the filling starts from the rectangle's
    // low corner.
    EXPECT_EQ(PosOf(items[0]), (Vec2{-50, -50}));
    EXPECT_EQ(PosOf(items[1]), (Vec2{50, -50}));
    EXPECT_EQ(PosOf(items[2]), (Vec2{-50, 50}));
    EXPECT_EQ(PosOf(items[4]), (Vec2{1, 1}));  // beyond the cells
    EXPECT_EQ(grid.GetItem(5), nullptr);
    grid.DestroyAllItem();
    EXPECT_EQ(grid.count(), 0);
    // The items are destroyed along with the list and not just forgotten, so callers must not use
    // their pointers afterwards.
    EXPECT_FALSE(items[0]->alive());
}
