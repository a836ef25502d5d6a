// Quads turned by right angles and by angles close to them cover the pixels
// their shape covers: a turned quad's cosine is a few 1e-8 off zero, which
// once emptied most of the rows of a wide quad (a spin wheel's prizes at
// -90 and 90 degrees were drawn cut in half).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Raster.h"

using namespace engine;

namespace {

struct TurnCase {
    float degrees;
    float scale;  // screen pixels per local unit
};

// Whether the pixel centre (px, py) lies inside `local` mapped by `m`, in
// doubles; `near` when it lies within a hair of an edge, where float and
// double may honestly disagree.
bool InsideShape(const Affine2& m, Rect local, double px, double py, bool& nearEdge) {
    const double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    const double dx = px - m.tx, dy = py - m.ty;
    const double lx = (m.d * dx - m.c * dy) / det, ly = (-m.b * dx + m.a * dy) / det;
    const double fromEdge = std::min({lx - local.x, local.x + local.width - lx, ly - local.y,
                                      local.y + local.height - ly});
    const double scale = std::sqrt(std::fabs(det));
    nearEdge = std::fabs(fromEdge) * scale < 1e-3;
    return fromEdge >= 0 && lx < local.x + local.width && ly < local.y + local.height;
}

TEST(RenderTurnedQuadTest, RightAnglesAndNearThemCoverTheWholeShape) {
    const TurnCase cases[] = {
        {0, 1},       {90, 1},     {180, 1},     {270, 1},     {-90, 1},   {-270, 1},
        {89.99f, 1},  {90.01f, 1}, {269.99f, 1}, {-90.01f, 1}, {45, 1},    {90, 0.5f},
        {-90, 2.5f},  {270, 0.5f}, {180.01f, 2}, {0.01f, 1},
    };
    const int W = 420, H = 420;
    for (const TurnCase& c : cases) {
        for (bool listed : {false, true}) {
            const float rad = c.degrees * 3.14159265f / 180.f;
            const float co = std::cos(rad) * c.scale, si = std::sin(rad) * c.scale;
            const Affine2 m{co, si, -si, co, 210, 210};
            // 360 x 120 screen pixels whatever the scale.
            const Rect local{-180 / c.scale, -60 / c.scale, 360 / c.scale, 120 / c.scale};
            Texture target(W, H);
            target.Fill(Color32{0, 0, 0, 255});
            QuadPaint paint;
            paint.tint = Color::White();
            if (listed) {
                DrawList list(target);
                DrawQuad(target, m, local, paint);
            } else {
                DrawQuad(target, m, local, paint);
            }
            const Texture& shown = target;
            int missing = 0, extra = 0, covered = 0;
            std::string first;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    bool nearEdge = false;
                    const bool want = InsideShape(m, local, x + 0.5, y + 0.5, nearEdge);
                    const bool got = shown.row(H - 1 - y)[x * 4] == 255;
                    covered += got;
                    if (nearEdge || want == got) continue;
                    if (first.empty()) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    (want ? missing : extra)++;
                }
            EXPECT_EQ(missing, 0) << c.degrees << " deg at scale " << c.scale << (listed ? ", listed" : "")
                                  << ": first wrong pixel " << first;
            EXPECT_EQ(extra, 0) << c.degrees << " deg at scale " << c.scale << (listed ? ", listed" : "");
            EXPECT_NEAR(covered, 360 * 120, 360 + 120) << c.degrees << " deg at scale " << c.scale;
        }
    }
}

}  // namespace
