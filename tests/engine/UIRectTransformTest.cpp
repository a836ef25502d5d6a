/*
 * Checks the arithmetic that ties a rectangle's anchors, pivot, sizeDelta, anchoredPosition and
 * offsets to its size and local position, and the scale a canvas takes from the screen size. Most
 * cases hang a child under a 400 x 300 parent, set some members and read the derived ones back.
 * The reads follow the writes with no frame stepped in between, so derived values have to be
 * current at once, also in children and grandchildren. The later tests do the same with a canvas
 * scaler and with fields read from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

class UIRectTransformTest : public RenderTest {
protected:
    // A 400 x 300 parent rectangle with its pivot at the centre.
    RectTransform* Parent() {
        auto* go = GameObject::Create("Parent");
        auto* rt = go->AddComponent<RectTransform>();
        // With no parent rectangle above it, sizeDelta is the full size. The centred pivot puts
        // the corners at (-200, -150) and (200, 150) in the parent's own space, and the expected
        // positions below are counted from these.
        rt->set_sizeDelta({400, 300});
        return rt;
    }
    RectTransform* Child(RectTransform* parent, const char* name = "Child") {
        return GameObject::Create(name, parent->gameObject())->AddComponent<RectTransform>();
    }
};

void ExpectVec(Vec2 got, Vec2 want, const char* what) {
    // The tolerance absorbs float rounding; the expected values are mostly whole units, so a real
    // mistake is far larger.
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// One row of inputs and the values that must follow from them. Size is the parent's size times the
// anchor span, plus sizeDelta. The offsets are the distances from the lower and upper anchors to
// the matching corners of the rectangle.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;          // expected, local to the child's pivot
    Vec2 localPosition; // expected, in the parent's space
    Vec2 offsetMin, offsetMax;
};

// In the row stretched with margins, the width is 400 * 1 - 20 = 380 and rect.x is -0.5 * 380 =
// -190. In the row with its pivot at the top, the anchor line is at y = 150, so the local y is 150
// - 5 = 145 and offsetMin.y is -5 - 100 = -105.
TEST_F(UIRectTransformTest, MembersFollowTheStandardRelations) {
    const RectCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20},
         {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20},
         {0, 0, 100, 50}, {-190, -130}, {10, 20}, {110, 70}},
        {"top-right corner, centre pivot", {1, 1}, {1, 1}, {.5f, .5f}, {40, 40}, {-30, -30},
         {-20, -20, 40, 40}, {170, 120}, {-50, -50}, {-10, -10}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0},
         {-190, -130, 380, 260}, {0, 0}, {10, 20}, {-10, -20}},
        {"stretched across, pivot at the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 100}, {0, -5},
         {-200, -100, 400, 100}, {0, 145}, {0, -105}, {0, -5}},
    };
    for (const auto& c : cases) {
        // Each row gets a new parent and child, so members set by an earlier row cannot affect a
        // later one.
        RectTransform* parent = Parent();
        RectTransform* rt = Child(parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.anchoredPosition);
        Rect r = rt->rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.rect.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.rect.width, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.rect.height, 1e-3f) << c.name;
        ExpectVec(rt->gameObject()->localPosition().xy(), c.localPosition, c.name);
        ExpectVec(rt->offsetMin(), c.offsetMin, c.name);
        ExpectVec(rt->offsetMax(), c.offsetMax, c.name);
        Destroy(parent->gameObject());
    }
}

// The two offsets fix both other members: sizeDelta is max minus min, (-30 - 10, -40 - 20) = (-40,
// -60), and with a centred pivot anchoredPosition is min plus half of that, (-10, -10). Each
// setter moves one corner only, so setting offsetMax must not disturb the offsetMin set before it.
TEST_F(UIRectTransformTest, SettingOffsetsUpdatesSizeAndPosition) {
    RectTransform* rt = Child(Parent());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_offsetMin({10, 20});
    rt->set_offsetMax({-30, -40});
    ExpectVec(rt->sizeDelta(), {-40, -60}, "sizeDelta");
    ExpectVec(rt->anchoredPosition(), {-10, -10}, "anchoredPosition");
    ExpectVec(rt->size(), {360, 240}, "size");
    ExpectVec(rt->offsetMin(), {10, 20}, "offsetMin kept");
    ExpectVec(rt->offsetMax(), {-30, -40}, "offsetMax kept");
    // Both edges inside the parent, measured from its corners.
    Vec3 corners[4];
    // Corner 0 is the bottom left and corner 2 the top right. The parent stands at the origin, so
    // world coordinates equal its local ones: -200 + 10 = -190 and 200 - 30 = 170.
    rt->GetWorldCorners(corners);
    ExpectVec(corners[0].xy(), {-190, -130}, "bottom left");
    ExpectVec(corners[2].xy(), {170, 110}, "top right");
}

TEST_F(UIRectTransformTest, SizeDeltaAndPivotKeepTheAnchoredPosition) {
    RectTransform* rt = Child(Parent());
    rt->set_anchoredPosition({5, 5});
    rt->set_sizeDelta({60, 20});
    // Moving the pivot to the top left leaves anchoredPosition alone and shifts the rectangle
    // around it: 20 units high with the pivot at 1 gives r.y = -1 * 20.
    rt->set_pivot({0, 1});
    ExpectVec(rt->anchoredPosition(), {5, 5}, "anchored");
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, -20);
    // Only the named axis changes; the height of 20 must survive.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    ExpectVec(rt->size(), {80, 20}, "size with anchors");
}

TEST_F(UIRectTransformTest, ChildrenFollowWhenTheParentResizes) {
    RectTransform* parent = Parent();
    RectTransform* corner = Child(parent, "Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->set_anchoredPosition({-10, -10});
    RectTransform* stretch = Child(parent, "Stretch");
    stretch->SetAnchors({0, 0}, {1, 1});
    stretch->set_sizeDelta({0, 0});
    RectTransform* grand = Child(stretch, "Grand");
    grand->SetAnchors({0, 0}, {0, 0});
    grand->set_pivot({0, 0});

    // One write has to reach two levels down. The parent's top-right corner moves to (300, 250),
    // which puts the corner child at (290, 240). The grandchild hangs on the bottom left of the
    // stretched child, now at (-300, -250), although nothing was set on either of them.
    parent->set_sizeDelta({600, 500});
    ExpectVec(corner->gameObject()->localPosition().xy(), {290, 240}, "corner follows");
    ExpectVec(corner->anchoredPosition(), {-10, -10}, "anchored kept");
    ExpectVec(stretch->size(), {600, 500}, "stretch follows");
    ExpectVec(grand->gameObject()->localPosition().xy(), {-300, -250}, "grandchild follows its stretched parent");
}

TEST_F(UIRectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    RectTransform* rt = Child(Parent());
    rt->SetAnchors({0, 0}, {0, 0});
    // The anchor point is the parent's corner at (-200, -150), so a local position of (-150, -100)
    // lies (50, 50) away from it. The z value passes straight through.
    rt->gameObject()->set_localPosition({-150, -100, 3});
    ExpectVec(rt->anchoredPosition(), {50, 50}, "from local position");
    EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 3);
    // Re-parenting keeps the world position and recomputes the anchored one.
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<RectTransform>()->set_sizeDelta({100, 100});
    other->set_localPosition({50, 0, 0});
    // The world position (-150, -100) is kept. Seen from an object at (50, 0) it is (-200, -100),
    // and the new parent's bottom-left corner is at (-50, -50), which leaves (-150, -50). The new
    // parent is sized and moved first because both values enter the result.
    rt->gameObject()->SetParent(other, true);
    ExpectVec(rt->anchoredPosition(), {-150, -50}, "after re-parenting");
}

TEST_F(UIRectTransformTest, WithoutParentRectTheAnchoredPositionIsTheLocalPosition) {
    auto* rt = GameObject::Create("Lone")->AddComponent<RectTransform>();
    // Stretched anchors have nothing to stretch over here, so they add neither size nor offset,
    // and the default sizeDelta of 100 x 100 is the whole size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_anchoredPosition({7, 8});
    ExpectVec(rt->gameObject()->localPosition().xy(), {7, 8}, "local");
    ExpectVec(rt->size(), {100, 100}, "size is sizeDelta");
}

struct ScalerCase {
    // Screen width and height, reference width and height, then the blend: 0 follows the width, 1
    // the height.
    float sw, sh, rw, rh, match, expected;
};

// The factor is (sw / rw)^(1 - match) * (sh / rh)^match, a blend of ratios and not of plain
// numbers. For 1536 x 2048 against 1080 x 1920 at 0.5 this gives about 1.2317, where the
// arithmetic mean would give 1.2444.
TEST_F(UIRectTransformTest, ScalerFactorTable) {
    const ScalerCase cases[] = {
        {1080, 1920, 1080, 1920, 0, 1},        {1080, 1920, 1080, 1920, 1, 1},
        {540, 960, 1080, 1920, 0.5f, 0.5f},    {1242, 2688, 1080, 1920, 0, 1.15f},
        {1242, 2688, 1080, 1920, 1, 1.4f},     {1536, 2048, 1080, 1920, 0, 1536.f / 1080},
        {1536, 2048, 1080, 1920, 1, 2048.f / 1920},
        {1536, 2048, 1080, 1920, 0.5f, std::sqrt((1536.f / 1080) * (2048.f / 1920))},
        {2048, 1536, 1920, 1080, 0.25f, std::pow(2048.f / 1920, 0.75f) * std::pow(1536.f / 1080, 0.25f)},
    };
    auto* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    for (const auto& c : cases) {
        scaler->set_referenceResolution({c.rw, c.rh});
        scaler->set_matchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScale(c.sw, c.sh), c.expected, 1e-4f) << c.sw << "x" << c.sh << " m=" << c.match;
    }
}

TEST_F(UIRectTransformTest, CanvasSizeAndScaleAreReadableAtOnceAfterAChange) {
    Screen::SetSize(1242, 2688);
    auto* go = GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080, 1920});
    scaler->set_matchWidthOrHeight(0);
    // No RectTransform was added by hand; the canvas has to bring its own.
    auto* rt = go->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_NEAR(canvas->scaleFactor(), 1.15f, 1e-4f);
    // The canvas measures itself in reference units: 1242 / 1.15 = 1080 across. Its position stays
    // in screen pixels, at half of 1242 x 2688.
    ExpectVec(rt->size(), {1080, 2688 / 1.15f}, "match width");
    ExpectVec(go->localPosition().xy(), {621, 1344}, "centred on the screen");

    scaler->set_matchWidthOrHeight(1);
    ExpectVec(rt->size(), {1242 / 1.4f, 1920}, "match height at once");

    // The match is still 1, so the scale is 2048 / 1920 and the width becomes 1536 / 1.0667 = 1440
    // units.
    Screen::SetSize(1536, 2048);
    EXPECT_NEAR(canvas->scaleFactor(), 2048.f / 1920, 1e-4f);
    ExpectVec(rt->size(), {1536 / (2048.f / 1920), 1920}, "after the screen changed");

    // A child stretched over the canvas follows.
    auto* full = GameObject::Create("Full", go)->AddComponent<RectTransform>();
    full->SetAnchors({0, 0}, {1, 1});
    full->set_sizeDelta({0, 0});
    // The screen now equals the reference, so the scale is 1 and the child must report the full
    // 1080 x 1920.
    Screen::SetSize(1080, 1920);
    ExpectVec(full->size(), {1080, 1920}, "stretched child");
}

TEST_F(UIRectTransformTest, TemplateFieldsSetTheRectangle) {
    RectTransform* parent = Parent();
    RectTransform* rt = Child(parent);
    Json fields = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"pivot", {0.5, 0}},
                   {"sizeDelta", {-20, 80}}, {"anchoredPosition", {0, 10}}};
    // The fields hold no object references, so a context that resolves none is enough to run the
    // visitor.
    struct NoRefs : SerialContext {
        Json WriteRef(Object*) override { return nullptr; }
        bool ReadRef(const Json&, std::function<void(Object*)>) override { return false; }
    } ctx;
    FieldVisitor fv(FieldVisitor::Mode::Read, fields, ctx, "RectTransform");
    rt->VisitFields(fv);
    // The width is 400 - 20 = 380, and the bottom edge sits 10 above the parent's at -150, so y is
    // -140.
    ExpectVec(rt->size(), {380, 80}, "size");
    ExpectVec(rt->gameObject()->localPosition().xy(), {0, -140}, "position");
}

}  // namespace
