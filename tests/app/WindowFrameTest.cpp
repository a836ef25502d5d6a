#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Texture.h"

using namespace engine;

// Reads frames the real window saved (tests/window_smoke.sh, run just before
// these by ctest, names them in environment variables) and checks what they
// show by a few pixels. Each test is skipped when its frame is not named, e.g.
// when run on its own.

namespace {

struct Probe {
    const char* what;
    int x, yTop;  // pixels from the top left
    int r, g, b;
};

void ExpectProbes(const char* variable, const std::vector<Probe>& probes) {
    const char* file = std::getenv(variable);
    if (!file || !*file) GTEST_SKIP() << variable << " is set when run after the window tests";
    auto frame = Texture::LoadFile(file);
    ASSERT_TRUE(frame) << file;
    ASSERT_EQ(frame->width(), 1080);
    ASSERT_EQ(frame->height(), 1920);
    for (auto& p : probes) {
        Color32 c = frame->GetPixel(p.x, frame->height() - 1 - p.yTop);
        EXPECT_NEAR(c.r, p.r, 14) << p.what;
        EXPECT_NEAR(c.g, p.g, 14) << p.what;
        EXPECT_NEAR(c.b, p.b, 14) << p.what;
    }
}

}  // namespace

// The menu: the green Play button, the blue level-list button and the sky above.
TEST(WindowFrame, TheRealWindowShowsTheMenu) {
    ExpectProbes("TM_WINDOW_FRAME", {
        {"Play button (green)", 300, 1495, 0x5C, 0xC9, 0x5C},
        {"Play button, right side", 800, 1495, 0x5C, 0xC9, 0x5C},
        {"level-list button (blue)", 540, 1700, 0x4A, 0xA8, 0xFF},
        {"sky at the top", 20, 20, 0x8F, 0xD3, 0xFF},
    });
}

// Level 1 in play after its first tutorial tile was tapped: the faces of the
// free tiles on the board, a covered tile of the lower floor, the tapped tile
// in the bar's first slot, the bar and the background around the board.
TEST(WindowFrame, TheRealWindowShowsLevelOneInPlay) {
    ExpectProbes("TM_WINDOW_PLAY_FRAME", {
        {"free tile's face on the board", 388, 795, 0xFF, 0xF8, 0xEC},
        {"next free tile's face", 498, 795, 0xFF, 0xF8, 0xEC},
        {"covered tile of the lower floor (dimmed)", 438, 704, 0x4F, 0x47, 0x40},
        {"tapped tile's face in the bar", 232, 1411, 0xFF, 0xF8, 0xEC},
        {"bar", 593, 1457, 0xF2, 0xE0, 0xBC},
        {"background beside the board", 132, 1121, 0x81, 0x76, 0x67},
    });
}
