/*
 * Draws four stacked panels of per-level values into a memory image and saves it as PNG. Canvas
 * turns lines, text and boxes into filled rectangles, and these into single pixels. WriteCurvePng
 * describes each panel by a Series entry and runs one loop over them, mapping levels to columns
 * and values to rows. Later drawing covers earlier, so the grid goes first, then axes, dots and
 * the mean line.
 */
#include "tools/levelgen/Plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "tools/levelgen/LevelStats.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace levelgen {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

// An RGB image of three bytes per pixel, white at the start, with row 0 at the top so that y grows
// downwards.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h * 3), 255) {}

    void Set(int x, int y, Rgb c) {
        // Pixels outside the image are dropped, so the shapes built on Set need no clipping of
        // their own.
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint8_t* p = &px_[static_cast<size_t>((y * w_ + x) * 3)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    // Corners may come in either order and both are included: x - 1 to x + 1 is three pixels wide.
    void Rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, c);
    }
    void Line(int x0, int y0, int x1, int y1, Rgb c, int thick) {
        // The added 1 keeps steps above zero when both ends coincide, which would otherwise divide
        // by zero below.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
            // Thickness 3 covers one pixel on each side of the centre; thickness 2 covers the
            // centre and the one before it.
            Rect(x - thick / 2, y - thick / 2, x + (thick - 1) / 2, y + (thick - 1) / 2, c);
        }
    }
    // Text with the built-in bitmap font, scaled.
    void Text(int x, int y, const std::string& s, Rgb c, int scale) {
        // Static keeps the large buffer off the stack, but all calls share it, so two threads must
        // not draw text at once.
        static char buf[60000];
        const int quads = stb_easy_font_print(0, 0, const_cast<char*>(s.c_str()), nullptr, buf, sizeof buf);
        for (int q = 0; q < quads; ++q) {
            const float* v = reinterpret_cast<const float*>(buf + q * 64);
            const float qx0 = v[0], qy0 = v[1], qx1 = v[8], qy1 = v[9];  // vertices 0 and 2, 16 bytes each
            // Rect includes its far corner, hence the - 1: a quad from 0 to 1 at scale 2 fills
            // pixels 0 and 1.
            Rect(x + static_cast<int>(qx0 * scale), y + static_cast<int>(qy0 * scale),
                 x + static_cast<int>(qx1 * scale) - 1, y + static_cast<int>(qy1 * scale) - 1, c);
        }
    }
    int TextWidth(const std::string& s, int scale) {
        return stb_easy_font_width(const_cast<char*>(s.c_str())) * scale;
    }
    bool Save(const std::string& path) { return stbi_write_png(path.c_str(), w_, h_, 3, px_.data(), w_ * 3) != 0; }

private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

// The lines drawn across the win share panel.
constexpr double kPlotLevelFloor = 60, kPlotMeanFloor = 70;

std::string Fmt(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

}  // namespace

// Expects points in level order, with levels from 1 up: the mean takes its neighbours by position
// in the list, and the line joins them in that order.
bool WriteCurvePng(const std::string& path, const std::vector<CurvePoint>& points, std::string& error) {
    if (points.empty()) {
        error = "no levels to plot";
        return false;
    }
    const int W = 1400, panelH = 210, top = 60, gap = 40, left = 90, right = 30;
    const int panels = 4, H = top + panels * (panelH + gap) + 30;
    Canvas cv(W, H);
    const Rgb ink{40, 40, 48}, grid{225, 225, 232};
    // The 25 here and in the last panel's label is plain text; it has to be changed together with
    // kMeanWindow.
    const std::string title = "Level curve: tiles, floors, kinds and solver win share over " +
                              std::to_string(points.size()) + " levels (dots: each level, line: mean of 25)";
    cv.Text(left, 18, title, ink, 2);

    int maxLevel = 1;
    for (const auto& p : points) maxLevel = std::max(maxLevel, p.level);
    struct Series {
        const char* name;
        Rgb dot, line;
        double maxY, tick;
        double (*get)(const CurvePoint&);
    };
    int maxTiles = 0;
    for (const auto& p : points) maxTiles = std::max(maxTiles, p.tiles);
    // Rounds up to a multiple of 50 strictly above the maximum: 149 gives 150 and 150 gives 200.
    // With no tiles it is still 50, so the scale never divides by zero.
    const double tilesTop = std::ceil((maxTiles + 1) / 50.0) * 50.0;
    const Series series[panels] = {
        {"tiles", {150, 190, 240}, {20, 80, 170}, tilesTop, 50, [](const CurvePoint& p) { return double(p.tiles); }},
        {"floors", {170, 220, 170}, {30, 120, 40}, 10, 2, [](const CurvePoint& p) { return double(p.floors); }},
        {"kinds", {240, 200, 150}, {190, 100, 20}, 20, 5, [](const CurvePoint& p) { return double(p.kinds); }},
        {"win share %", {230, 170, 190}, {170, 30, 70}, 100, 25, [](const CurvePoint& p) { return p.winPercent; }},
    };
    const int plotW = W - left - right;
    for (int s = 0; s < panels; ++s) {
        const Series& se = series[s];
        const int y0 = top + s * (panelH + gap), y1 = y0 + panelH;  // top and bottom pixel rows
        // Level 1 falls on the left edge and maxLevel on the last plot column: 90 and 1369 for
        // 1000 levels. The inner max avoids a zero divisor when only level 1 exists.
        auto px = [&](int level) { return left + (level - 1) * (plotW - 1) / std::max(1, maxLevel - 1); };
        auto py = [&](double v) {
            // Values beyond the scale stick to its edge, so 12 floors are drawn on the row of 10.
            // Subtracting from y1 makes larger values sit higher.
            return y1 - static_cast<int>(std::lround(std::clamp(v, 0.0, se.maxY) / se.maxY * panelH));
        };
        for (double t = 0; t <= se.maxY + 1e-9; t += se.tick) {
            cv.Line(left, py(t), left + plotW - 1, py(t), grid, 1);
            const std::string lab = Fmt(t);
            cv.Text(left - 8 - cv.TextWidth(lab, 2), py(t) - 6, lab, ink, 2);
        }
        for (int l = 100; l <= maxLevel; l += 100) cv.Line(px(l), y0, px(l), y1, grid, 1);
        cv.Line(left, y0, left, y1, ink, 2);
        cv.Line(left, y1, left + plotW - 1, y1, ink, 2);
        cv.Text(left + 10, y0 + 4, se.name, se.line, 2);
        for (const auto& p : points) cv.Rect(px(p.level) - 1, py(se.get(p)) - 1, px(p.level) + 1, py(se.get(p)) + 1, se.dot);
        // Running mean over 25 levels.
        std::vector<double> values;
        for (const auto& p : points) values.push_back(se.get(p));
        const std::vector<double> mean = RunningMean(values, kMeanWindow);
        // Negative means no previous point yet; a single level therefore gets a dot but no line.
        int prevX = -1, prevY = -1;
        for (size_t i = 0; i < points.size(); ++i) {
            const int x = px(points[i].level), y = py(mean[i]);
            if (prevX >= 0) cv.Line(prevX, prevY, x, y, se.line, 3);
            prevX = x;
            prevY = y;
        }
        if (s == panels - 1) {  // the floors the win share keeps: each level, and the running mean
            for (const auto& [v, name] : {std::pair{kPlotLevelFloor, "each level"}, std::pair{kPlotMeanFloor, "mean of 25"}}) {
                // Dashes start every 12 pixels and cover 7, both ends included; the last is cut at
                // the plot's edge.
                for (int x = left; x < left + plotW; x += 12) cv.Line(x, py(v), std::min(x + 6, left + plotW - 1), py(v), ink, 1);
                const std::string lab = Fmt(v) + " %: " + name;
                // The two lines are only 21 pixels apart, so the lower label goes beneath its line
                // and the upper one above.
                cv.Text(left + plotW - cv.TextWidth(lab, 2) - 6, py(v) - (v < kPlotMeanFloor ? -4 : 16), lab, ink, 2);
            }
        }
        for (int l = 100; l <= maxLevel; l += 100) {
            const std::string lab = std::to_string(l);
            cv.Text(px(l) - cv.TextWidth(lab, 2) / 2, y1 + 6, lab, ink, 2);
        }
        // The loop above labels only multiples of 100, so the first level is labelled separately.
        cv.Text(px(1), y1 + 6, "1", ink, 2);
    }
    cv.Text(left + plotW / 2 - 30, H - 22, "level", ink, 2);
    if (!cv.Save(path)) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace levelgen
