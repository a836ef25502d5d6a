/*
 * Draws UI images over a black screen and reads single pixels back to check where they painted and
 * in what colour. SetUp builds the camera and a canvas, Place puts an image at known coordinates
 * under it, and each test then sets properties, calls Frame() and probes the picture. Pixel (0, 0)
 * is the bottom-left corner, so small y values lie low on the screen. A changed property is
 * checked on a new Frame(), not on a picture drawn before the change.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using rendertest::RenderTest;
using rendertest::RGB;
using rendertest::SameColor;

namespace {

// A 100 x 100 screen with an overlay canvas of one pixel per unit and a black
// camera background.
class UIImageTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(100, 100);
        MakeCamera(1, Color::Black());
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // An image with its bottom-left corner at (x, y) on the screen.
    Image* Place(float x, float y, float w, float h, GameObject* parent = nullptr) {
        auto* go = GameObject::Create("Image", parent ? parent : canvas);
        auto* rt = go->AddComponent<RectTransform>();
        // With the anchors and the pivot all at the bottom-left, (x, y) counts from the parent's
        // own bottom-left corner. Directly under the canvas that is the screen position; under
        // another parent it is not: (-30, -30) inside a viewport placed at (30, 30) starts at
        // screen pixel (0, 0).
        rt->SetAnchors({0, 0}, {0, 0});
        rt->set_pivot({0, 0});
        rt->set_sizeDelta({w, h});
        rt->set_anchoredPosition({x, y});
        return go->AddComponent<Image>();
    }
    GameObject* canvas = nullptr;
};

TEST_F(UIImageTest, NineSliceKeepsBordersAndStretchesTheCentre) {
    // 30 x 30: a 10-pixel red frame around a green centre.
    auto tex = Solid(30, 30, RGB(255, 0, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) tex->SetPixel(x, y, RGB(0, 255, 0));
    Image* img = Place(0, 20, 100, 60);
    // The image spans x 0 to 100 and y 20 to 80. With 10-unit borders the stretched centre
    // therefore runs from x 10 to 90 and from y 30 to 70.
    img->sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, Border{10, 10, 10, 10});
    img->type = Image::Type::Sliced;

    // The rows at y = 25 and y = 31 sit on either side of the border's end at 30. If the whole
    // 30-pixel picture were stretched to 60 instead, that edge would move to 40 and the pixel at
    // 31 would be red.
    struct Probe {
        int x, y;
        Color32 want;
        const char* what;
    } probes[] = {
        {5, 25, RGB(255, 0, 0), "bottom-left corner"}, {50, 25, RGB(255, 0, 0), "bottom edge stays 10 px"},
        {50, 31, RGB(0, 255, 0), "centre starts after the border"}, {5, 50, RGB(255, 0, 0), "left edge"},
        {94, 50, RGB(255, 0, 0), "right edge"},  {50, 74, RGB(255, 0, 0), "top edge"},
        {50, 50, RGB(0, 255, 0), "stretched centre"}, {50, 10, RGB(0, 0, 0), "outside the image"},
    };
    const Texture& f = Frame();
    for (auto& p : probes) EXPECT_TRUE(SameColor(f.GetPixel(p.x, p.y), p.want)) << p.what;

    // With the centre slice left out nothing is painted there, so the camera's black background
    // shows through the frame.
    img->fillCenter = false;
    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), RGB(0, 0, 0))) << "hollow centre";

    // A simple image stretches the whole picture: the frame scales up.
    img->type = Image::Type::Simple;
    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 28), RGB(255, 0, 0))) << "scaled frame is thicker";
}

TEST_F(UIImageTest, NineSliceBordersShrinkInASmallRectangle) {
    auto tex = Solid(30, 30, RGB(255, 0, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) tex->SetPixel(x, y, RGB(0, 255, 0));
    // Opposite borders ask for 10 + 10 = 20 units in a rectangle only 10 wide, so they cannot keep
    // their size. The corners must still be red, and x = 12, beyond the right edge, must stay
    // black.
    Image* img = Place(0, 0, 10, 10);
    img->sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, Border{10, 10, 10, 10});
    img->type = Image::Type::Sliced;
    const Texture& f = Frame();
    EXPECT_TRUE(SameColor(f.GetPixel(1, 1), RGB(255, 0, 0)));
    EXPECT_TRUE(SameColor(f.GetPixel(8, 8), RGB(255, 0, 0)));
    EXPECT_TRUE(SameColor(f.GetPixel(12, 5), RGB(0, 0, 0)));
}

TEST_F(UIImageTest, FilledImagesDrawPartOfTheRectangle) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        // The meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom and
        // 1 top for Vertical, and for Radial360 0 is bottom and 2 top.
        int origin;
        float amount;
        bool clockwise;
        std::vector<std::pair<Vec2i, bool>> probes;  // pixel, drawn?
    } cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, true,
         {{{10, 50}, true}, {{24, 50}, true}, {{30, 50}, false}, {{90, 50}, false}}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, true,
         {{{10, 50}, false}, {{80, 50}, true}}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, 0.5f, true,
         {{{50, 20}, true}, {{50, 80}, false}}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, true,
         {{{50, 20}, false}, {{50, 80}, true}}},
        {"radial, bottom, clockwise quarter", Image::FillMethod::Radial360, 0, 0.25f, true,
         {{{20, 20}, true}, {{80, 20}, false}, {{20, 80}, false}, {{80, 80}, false}}},
        {"radial, bottom, counter-clockwise quarter", Image::FillMethod::Radial360, 0, 0.25f, false,
         {{{20, 20}, false}, {{80, 20}, true}}},
        {"radial, top, clockwise half", Image::FillMethod::Radial360, 2, 0.5f, true,
         {{{80, 80}, true}, {{80, 20}, true}, {{20, 20}, false}, {{20, 80}, false}}},
        {"radial full", Image::FillMethod::Radial360, 0, 1, true,
         {{{20, 20}, true}, {{80, 80}, true}}},
        {"empty", Image::FillMethod::Horizontal, 0, 0, true, {{{10, 50}, false}}},
    };
    // No sprite is set, so drawn pixels are plain white. A quarter from the left covers x 0 to 25,
    // which lights 24 but not 30. Clockwise from the bottom centre sweeps to the left first, so a
    // radial quarter fills the bottom-left part.
    Image* img = Place(0, 0, 100, 100);
    img->type = Image::Type::Filled;
    for (auto& c : cases) {
        // One image serves all the cases, so each row sets all four fill properties and nothing
        // carries over from the row before.
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->set_fillAmount(c.amount);
        img->fillClockwise = c.clockwise;
        const Texture& f = Frame();
        for (auto& [p, drawn] : c.probes)
            EXPECT_TRUE(SameColor(f.GetPixel(p.x, p.y), drawn ? RGB(255, 255, 255) : RGB(0, 0, 0)))
                << c.name << " at " << p.x << "," << p.y;
    }
    // The setter clamps to the full amount, which is why the test goes through it and reads the
    // value back.
    img->set_fillAmount(3);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(UIImageTest, ColourGroupAlphaAndMask) {
    GameObject* panel = GameObject::Create("Panel", canvas);
    RectTransform::Of(panel)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(panel)->set_sizeDelta({0, 0});
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* img = Place(0, 0, 100, 100, panel);
    img->color = Color::Bytes(255, 0, 0);
    // The group sits on the parent, and its alpha multiplies into the child's colour: 255 * 0.5 =
    // 127.5, which comes out as 128 over black.
    group->alpha = 0.5f;
    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), RGB(128, 0, 0)));
    group->alpha = 1;
    img->set_alpha(0);
    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), RGB(0, 0, 0)));
    // The red image has to be visible again, because it is the backdrop that the clipping check at
    // (10, 10) expects to see.
    img->set_alpha(1);

    // A 40 x 40 mask clips its children.
    Image* viewport = Place(30, 30, 40, 40);
    viewport->color = Color::Bytes(0, 0, 255);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Unclipped, this child would cover the whole screen from 0 to 100. The mask leaves 30 to 70
    // on both axes, so (10, 10) shows red and not green. Green at (50, 50) also proves that the
    // child draws above the blue viewport.
    Image* inside = Place(-30, -30, 100, 100, viewport->gameObject());
    inside->color = Color::Bytes(0, 255, 0);
    const Texture& f = Frame();
    EXPECT_TRUE(SameColor(f.GetPixel(50, 50), RGB(0, 255, 0))) << "inside the mask";
    EXPECT_TRUE(SameColor(f.GetPixel(10, 10), RGB(255, 0, 0))) << "clipped outside";
}

TEST_F(UIImageTest, NativeSizeAndRawImage) {
    Image* img = Place(0, 0, 10, 10);
    img->sprite = Sprite::Create(Solid(64, 32, RGB(1, 2, 3)));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), (Vec2{64, 32}));
    // Twice the pixels per unit halves the native size: 64 x 32 becomes 32 x 16.
    img->sprite = Sprite::Create(Solid(64, 32, RGB(1, 2, 3)), {}, {0.5f, 0.5f}, 200);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), (Vec2{32, 16}));

    auto* go = GameObject::Create("Raw", canvas);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_sizeDelta({0, 0});
    auto* raw = go->AddComponent<RawImage>();
    auto tex = Solid(2, 1, RGB(255, 0, 0));
    // Two texels stretched over 100 pixels give a red left half and a blue right half.
    tex->SetPixel(1, 0, RGB(0, 0, 255));
    raw->texture = tex;
    const Texture& f = Frame();
    EXPECT_TRUE(SameColor(f.GetPixel(10, 50), RGB(255, 0, 0)));
    EXPECT_TRUE(SameColor(f.GetPixel(90, 50), RGB(0, 0, 255)));
    // The rectangle is x, y, width, height in fractions of the texture. Screen pixel 10 now reads
    // u = 0.5 + 0.1 * 0.5 = 0.55, which falls in the blue texel.
    raw->uvRect = {0.5f, 0, 0.5f, 1};
    EXPECT_TRUE(SameColor(Frame().GetPixel(10, 50), RGB(0, 0, 255)));
}

}  // namespace
