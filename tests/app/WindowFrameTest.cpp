#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Texture.h"

using namespace engine;

// Reads the last frame the real window saved (tests/window_smoke.sh, run just
// before this one by ctest) and checks that it shows the menu: the green Play
// button, the blue level-list button and the sky above. Skipped when run on
// its own.
TEST(WindowFrame, TheRealWindowShowsTheMenu) {
    const char* file = std::getenv("TM_WINDOW_FRAME");
    if (!file || !*file) GTEST_SKIP() << "runs after the window smoke test";
    auto frame = Texture::LoadFile(file);
    ASSERT_TRUE(frame) << file;
    ASSERT_EQ(frame->width(), 1080);
    ASSERT_EQ(frame->height(), 1920);
    struct Probe {
        const char* what;
        int x, yTop;
        int r, g, b;
    } probes[] = {
        {"Play button (green)", 300, 1495, 0x5C, 0xC9, 0x5C},
        {"Play button, right side", 800, 1495, 0x5C, 0xC9, 0x5C},
        {"level-list button (blue)", 540, 1700, 0x4A, 0xA8, 0xFF},
        {"sky at the top", 20, 20, 0x8F, 0xD3, 0xFF},
    };
    for (auto& p : probes) {
        Color32 c = frame->GetPixel(p.x, frame->height() - 1 - p.yTop);
        EXPECT_NEAR(c.r, p.r, 14) << p.what;
        EXPECT_NEAR(c.g, p.g, 14) << p.what;
        EXPECT_NEAR(c.b, p.b, 14) << p.what;
    }
}
