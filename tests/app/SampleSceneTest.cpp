#include <gtest/gtest.h>

#include "app/SampleScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Pixel in image coordinates (top row 0), as a viewer shows the saved frame.
Color32 At(const Texture& t, int x, int yTop) { return t.GetPixel(x, t.height() - 1 - yTop); }

int DarkPixels(const Texture& t, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 c = At(t, x, y);
            if (c.r + c.g + c.b < 300) ++n;
        }
    return n;
}

bool Near(Color32 c, int r, int g, int b, int tol = 12) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

}  // namespace

// The showcase frame at the reference resolution: background, sprites on
// sorting layers, a nine-slice panel, a filled bar, text in two scripts and a
// clipped scroll view all land where they should.
TEST(SampleSceneTest, KeyPixelsOfTheShowcaseFrame) {
    Engine::Get().Reset();
    Screen::SetSize(1080, 1920);
    RegisterSampleScene(0);
    Engine::Get().LoadSceneNow("Sample");
    for (int i = 0; i < 3; ++i) Engine::Get().Step(1.0f / 60);
    const Texture& f = Renderer::Get().RenderFrame();
    ASSERT_EQ(f.width(), 1080);
    ASSERT_EQ(f.height(), 1920);

    struct Probe {
        const char* what;
        int x, y;
        int r, g, b;
    } probes[] = {
        {"sky background", 20, 20, 0x8F, 0xD3, 0xFF},
        {"panel body (nine-slice centre)", 200, 1700, 0xFF, 0xF8, 0xEC},
        {"bar trough past the fill", 800, 1030, 242, 224, 188},
        {"first scroll row", 540, 1200, 0xFF, 0xF1, 0xD6},
        {"below the viewport: rows are clipped", 540, 1700, 0xFF, 0xF8, 0xEC},
        {"sky below the panel", 540, 1830, 0x8F, 0xD3, 0xFF},
        {"Move tile over the Floor1 tile", 487, 640, 249, 236, 214},
    };
    for (auto& p : probes) {
        Color32 c = At(f, p.x, p.y);
        EXPECT_TRUE(Near(c, p.r, p.g, p.b)) << p.what << ": got " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    Color32 fill = At(f, 300, 1030);
    EXPECT_GT(fill.r, 230) << "bar fill is gold";
    EXPECT_LT(fill.b, 120) << "bar fill is gold";
    EXPECT_GT(DarkPixels(f, 180, 520, 120, 200), 1500) << "the English title is drawn";
    EXPECT_GT(DarkPixels(f, 560, 900, 120, 200), 1500) << "the Chinese title is drawn";
    Engine::Get().Reset();
}
