/*
 * Renders small scenes and reads single pixels to see which sprite or canvas was drawn on top. The
 * screen is 100 x 100 with 100 pixels to a unit, so world sizes turn directly into pixel
 * positions. Sorting layer decides first, then order within the layer, then place in the
 * hierarchy, and camera canvases are sorted among the sprites by the same layers. The last tests
 * cover saving frames, loading them back and refusing bad image data.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using rendertest::RenderTest;
using rendertest::RGB;
using rendertest::SameColor;

namespace {

class RenderSortTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(100, 100);
        MakeCamera(0.5f);  // 100 pixels per unit: a 1-unit sprite fills the screen
    }
    // The width is in world units: 1 makes a 100 x 100 texture that covers the screen, and 0.5 a
    // 50 x 100 one that covers half of it.
    SpriteRenderer* Quad(const char* name, Color32 c, const char* layer, int order, GameObject* parent = nullptr,
                         float width = 1) {
        auto* go = GameObject::Create(name, parent);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(Solid(static_cast<int>(100 * width), 100, c));
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }
};

TEST_F(RenderSortTest, LayerThenOrderThenHierarchy) {
    struct Placement {
        const char* layer;
        int order;
    };
    // In the first case order -5 on Floor2 beats order 200 on Default, as orders are compared only
    // within a layer. With equal placements the quad created last is on top.
    struct Case {
        const char* name;
        Placement a, b, c;  // created in this order
        int winner;    // 0 = a, 1 = b, 2 = c
    } cases[] = {
        {"layer wins over order", {"Floor2", -5}, {"Floor1", 100}, {"Default", 200}, 0},
        {"order within a layer", {"Floor1", 3}, {"Floor1", 1}, {"Floor1", 2}, 0},
        {"hierarchy breaks ties", {"Move", 10}, {"Move", 10}, {"Move", 10}, 2},
        {"later layer in the list", {"TutHover", 0}, {"Hover", 0}, {"Tut", 0}, 0},
    };
    const Color32 colors[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (auto& c : cases) {
        GameObject* root = GameObject::Create("Board");
        Quad("A", colors[0], c.a.layer, c.a.order, root);
        Quad("B", colors[1], c.b.layer, c.b.order, root);
        Quad("C", colors[2], c.c.layer, c.c.order, root);
        EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), colors[c.winner])) << c.name;
        // The old board is removed and a frame stepped before the next case, so that its quads do
        // not compete for the pixel.
        Destroy(root);
        Engine::Get().Step(0.01f);
    }
}

TEST_F(RenderSortTest, CameraCanvasSortsBetweenSprites) {
    // Floor sprite below a tutorial panel (a camera canvas on "Tut"); a bar
    // sprite on "TutUI" above it.
    Quad("Floor", RGB(255, 0, 0), "Floor1", 500);
    auto* bar = Quad("Bar", RGB(0, 0, 255), "TutUI", 0, nullptr, 0.5f);
    // Half a unit wide and centred at -0.25, the bar covers pixels 0 to 50. Pixel 20 therefore
    // tests the bar and pixel 80 the panel beside it.
    bar->gameObject()->set_localPosition({-0.25f, 0, 0});

    auto* cgo = GameObject::Create("TutCanvas");
    auto* canvas = cgo->AddComponent<Canvas>();
    // In this mode the canvas is drawn by the camera and takes its place among the sprites by its
    // sorting layer.
    canvas->set_renderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(Camera::main());
    canvas->sortingLayerName = "Tut";
    auto* panel = GameObject::Create("Panel", cgo);
    auto* prt = panel->AddComponent<RectTransform>();
    // Anchors at opposite corners with no size difference stretch the panel over the whole canvas.
    prt->SetAnchors({0, 0}, {1, 1});
    prt->set_sizeDelta({0, 0});
    panel->AddComponent<Image>()->color = Color::Bytes(0, 255, 0);

    const Texture& f = Frame();
    EXPECT_TRUE(SameColor(f.GetPixel(20, 50), RGB(0, 0, 255))) << "bar over the panel";
    EXPECT_TRUE(SameColor(f.GetPixel(80, 50), RGB(0, 255, 0))) << "panel over the floor";

    // Only the layer changes. The floor's Floor1 comes after Default in the list, so it now covers
    // the panel.
    canvas->sortingLayerName = "Default";
    EXPECT_TRUE(SameColor(Frame().GetPixel(80, 50), RGB(255, 0, 0))) << "floor over a panel on Default";
}

TEST_F(RenderSortTest, NestedCanvasOverridingSortingDrawsOnItsOwnLayer) {
    auto* cgo = GameObject::Create("Canvas");
    auto* canvas = cgo->AddComponent<Canvas>();
    canvas->set_renderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(Camera::main());
    auto fill = [](GameObject* go, Color c) {
        auto* rt = RectTransform::Of(go);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        go->AddComponent<Image>()->color = c;
    };
    fill(GameObject::Create("Back", cgo), Color::Bytes(0, 255, 0));
    GameObject* nested = GameObject::Create("Nested", cgo);
    fill(nested, Color::Bytes(255, 255, 0));
    // Without overrideSorting a nested canvas sorts with its parent, so the floor on Floor3 hides
    // both images.
    auto* nc = nested->AddComponent<Canvas>();
    Quad("Floor", RGB(255, 0, 0), "Floor3", 0);

    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), RGB(255, 0, 0))) << "floor over the Default canvas";
    // The layer name takes effect together with this flag; the parent and its green image stay
    // below the floor.
    nc->overrideSorting = true;
    nc->sortingLayerName = "Hover";
    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), RGB(255, 255, 0))) << "nested canvas on Hover";
}

TEST_F(RenderSortTest, SpriteFlipColourAndUnknownLayer) {
    auto tex = Solid(100, 100, RGB(0, 0, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) tex->SetPixel(x, y, RGB(255, 255, 255));  // left half white
    auto* sr = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex);
    EXPECT_TRUE(SameColor(Frame().GetPixel(10, 50), RGB(255, 255, 255)));
    // Flipping mirrors the picture about its middle: pixel 10 now shows the black right half and
    // pixel 90 the white left one.
    sr->flipX = true;
    EXPECT_TRUE(SameColor(Frame().GetPixel(10, 50), RGB(0, 0, 0)));
    EXPECT_TRUE(SameColor(Frame().GetPixel(90, 50), RGB(255, 255, 255)));
    // The colour multiplies the texture, so white turns red, and half alpha over the black
    // background gives about 128.
    sr->color = {1, 0, 0, 0.5f};
    EXPECT_TRUE(SameColor(Frame().GetPixel(90, 50), RGB(128, 0, 0)));
    sr->sortingLayerName = "NoSuchLayer";
    Frame();
    // back() needs at least one entry, so the test stops here when nothing was reported.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("NoSuchLayer"), std::string::npos);
}

TEST_F(RenderSortTest, SortingLayerListIsSettable) {
    // Default is not in the given list, yet it stays a layer and comes first.
    SortingLayers::Set({"Back", "Front"});
    EXPECT_EQ(SortingLayers::names().front(), "Default");
    EXPECT_LT(SortingLayers::IndexOf("Back"), SortingLayers::IndexOf("Front"));
    // The quad on Front is created first and still wins, which shows that the new list decides and
    // not the creation order.
    Quad("A", RGB(255, 0, 0), "Front", 0);
    Quad("B", RGB(0, 255, 0), "Back", 0);
    EXPECT_TRUE(SameColor(Frame().GetPixel(50, 50), RGB(255, 0, 0)));
}

TEST_F(RenderSortTest, FrameSavesAsPngAndJpeg) {
    Quad("A", RGB(200, 100, 50), "Default", 0);
    std::string dir = ::testing::TempDir();
    ASSERT_TRUE(Renderer::Get().SaveFrame(dir + "/frame.png"));
    // The capital extension checks that the format is chosen without regard to case.
    ASSERT_TRUE(Renderer::Get().SaveFrame(dir + "/frame.JPG"));
    bool ok = false;
    std::string png = Resources::ReadFile(dir + "/frame.png", &ok);
    ASSERT_TRUE(ok);
    // A PNG file starts with one non-text byte followed by the letters PNG.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    std::string jpg = Resources::ReadFile(dir + "/frame.JPG", &ok);
    ASSERT_TRUE(ok);
    // char may be signed, and 0xFF would then compare as -1, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpg[1]), 0xD8);
    auto back = Texture::LoadFile(dir + "/frame.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 100);
    EXPECT_TRUE(SameColor(back->GetPixel(50, 50), RGB(200, 100, 50)));
    auto backJ = Texture::LoadFile(dir + "/frame.JPG");
    ASSERT_TRUE(backJ);
    // JPEG is lossy, so each channel may differ a little from the drawn colour.
    EXPECT_TRUE(SameColor(backJ->GetPixel(50, 50), RGB(200, 100, 50), 8));
}

TEST_F(RenderSortTest, CorruptImageDataIsRefused) {
    // The data begins like a PNG but breaks off inside the signature, so a check of the first
    // letters alone would accept it.
    std::vector<unsigned char> junk = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    EXPECT_EQ(Texture::Decode(junk, "junk.png"), nullptr);
    EXPECT_EQ(Texture::Decode(std::vector<unsigned char>{}), nullptr);
    EXPECT_EQ(Texture::LoadFile("/nonexistent/x.png"), nullptr);
    // A 4 x 4 picture with four bytes to a pixel needs 64 bytes; ten must be refused instead of
    // read past their end.
    EXPECT_EQ(Texture::FromRGBA(4, 4, std::vector<uint8_t>(10)), nullptr);
    EXPECT_GE(errors.size(), 4u);
    Texture t(2, 2);
    EXPECT_FALSE(t.Save("/nonexistent/dir/out.png"));
}

}  // namespace
