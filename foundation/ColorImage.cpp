/*
 * Edits a texture's pixels in a byte buffer and flood-fills regions of it. Init copies the
 * texture's bytes into a working buffer and a baseline; reads, writes and fills touch only the
 * working buffer, and UpdateTexture must follow before the texture receives them. RestoreOrigin
 * goes back to the baseline. isBit24, set in Init, decides the byte layout for every later access.
 */
#include "foundation/ColorImage.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/render/TextureRaw.h"

using engine::Color;
using engine::Log;
using engine::TextureFormat;

namespace {
// The limit is on the squared distance, so colours match within about 0.00001, far less than one
// byte step (1/255, about 0.004).
bool Same(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

int ColorImage::width() const { return texImage ? texImage->width() : 0; }
int ColorImage::height() const { return texImage ? texImage->height() : 0; }

void ColorImage::Init(std::shared_ptr<engine::Texture> tex) {
    texImage = std::move(tex);
    if (!texImage) return;
    isBit24 = engine::FormatOf(*texImage) == TextureFormat::RGB24;
    pixselImage = engine::GetRawTextureData(*texImage, isBit24 ? TextureFormat::RGB24 : TextureFormat::ARGB32);
    pixselImageOrigin = pixselImage;
    Log::Debug(Log::Cat("Init: w=", width(), " h=", height(), " size=", width() * height(), " len=",
                        pixselImage.size()));
    Log::Debug(std::string("Init: isBit24 =") + (isBit24 ? "true" : "false"));
}

// Replaces only the baseline, read in the layout Init chose, so Init has to come first.
void ColorImage::InitOrigin(const engine::Texture& tex) {
    pixselImageOrigin = engine::GetRawTextureData(tex, isBit24 ? TextureFormat::RGB24 : TextureFormat::ARGB32);
}

void ColorImage::RestoreOrigin() {
    Log::Debug(Log::Cat("RestoreOrigin:size=", pixselImageOrigin.size()));
    pixselImage = pixselImageOrigin;
}

// Reads the working buffer, not pixselImageOrigin, and returns alpha as stored. With width 10 and
// 32-bit pixels, (3, 2) starts at byte (3 + 20) * 4 = 92.
Color ColorImage::GetImageColorOrigin(int x, int y) const {
    if (!Inside(x, y)) return Color::Clear();
    size_t i = static_cast<size_t>(x + width() * y) * bpp();
    if (i + bpp() > pixselImage.size()) return Color::Clear();
    const uint8_t* p = pixselImage.data() + i;
    if (isBit24) return Color::Bytes(p[0], p[1], p[2]);
    return Color::Bytes(p[1], p[2], p[3], p[0]);
}

Color ColorImage::GetImageColor(int x, int y) const {
    Color c = GetImageColorOrigin(x, y);
    if (!isBit24 && c.a >= alphaMax && c.a < 1) c.a = 1;
    return c;
}

void ColorImage::SetImageColor(int x, int y, Color c) {
    if (!Inside(x, y)) return;
    size_t i = static_cast<size_t>(x + width() * y) * bpp();
    if (i + bpp() > pixselImage.size()) return;
    // Clamping comes before the cast because a float outside the byte range has no defined
    // conversion. The fraction is cut: 0.5 gives 127.
    auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255); };
    uint8_t* p = pixselImage.data() + i;
    if (isBit24) {
        p[0] = b(c.r), p[1] = b(c.g), p[2] = b(c.b);
    } else {
        p[0] = b(c.a), p[1] = b(c.r), p[2] = b(c.g), p[3] = b(c.b);
    }
}

void ColorImage::UpdateTexture() {
    if (!texImage) return;
    engine::LoadRawTextureData(*texImage, isBit24 ? TextureFormat::RGB24 : TextureFormat::ARGB32, pixselImage);
    ApplyTexture();
}

void ColorImage::ApplyTexture() {
    if (texImage) texImage->Touch();
}

void ColorImage::Widen(int x, int y) {
    fillXLeft = std::min(fillXLeft, x), fillXRight = std::max(fillXRight, x);
    fillYBottom = std::min(fillYBottom, y), fillYTop = std::max(fillYTop, y);
}

void ColorImage::RunFillColor(engine::Vec2 point, Color fill, Color boundary) {
    // The bounds start inside out so that the first Widen sets them. If nothing is filled at width
    // 100, left stays 100 and right 0.
    fillXLeft = width(), fillXRight = 0, fillYBottom = height(), fillYTop = 0;
    FillRun(point, fill, boundary, true);
    FillRun(point, fill, boundary, false);
}

// One run along rows (or, transposed, along columns). `a` is the coordinate
// along the run, `b` the one across it.
void ColorImage::FillRun(engine::Vec2 seed, Color fill, Color boundary, bool alongRows) {
    const int lenA = alongRows ? width() : height(), lenB = alongRows ? height() : width();
    auto at = [&](int a, int b) { return alongRows ? GetImageColor(a, b) : GetImageColor(b, a); };
    auto set = [&](int a, int b) {
        int x = alongRows ? a : b, y = alongRows ? b : a;
        SetImageColor(x, y, fill);
        Widen(x, y);
    };
    auto valid = [&](int a, int b) {
        Color c = at(a, b);
        return !Same(c, fill) && !Same(c, boundary);
    };
    std::deque<std::pair<int, int>> seeds;
    int sx = int(seed.x), sy = int(seed.y);
    seeds.emplace_back(alongRows ? sx : sy, alongRows ? sy : sx);
    bool first = true;
    while (!seeds.empty()) {
        auto [a, b] = seeds.front();
        seeds.pop_front();
        if (a < 0 || b < 0 || a >= lenA || b >= lenB) return;
        if (first && Same(at(a, b), boundary)) return;
        first = false;
        int right = a - 1, left = a;
        // Runs stop only at the boundary colour and pass over filled pixels, which lets the column
        // pass start from a seed the row pass has already painted.
        for (int i = a; i < lenA && !Same(at(i, b), boundary); ++i) set(i, b), right = i;
        for (int i = a - 1; i >= 0 && !Same(at(i, b), boundary); --i) set(i, b), left = i;
        for (int nb : {b - 1, b + 1}) {
            if (nb < 0 || nb >= lenB) continue;
            for (int i = left; i <= right;) {
                if (!valid(i, nb)) {
                    ++i;
                    continue;
                }
                while (i <= right && valid(i, nb)) ++i;
                // Queues one seed per open stretch, at its last pixel. For a run over 2..9 whose
                // neighbour row has a boundary at 5, the seeds are 4 and 9.
                std::pair<int, int> s{i - 1, nb};
                if (std::find(seeds.begin(), seeds.end(), s) == seeds.end()) seeds.push_back(s);
            }
        }
    }
}
