// Pixel identity of the fast, banded rasteriser: single quads of every kind
// against the rasteriser it replaced, recorded lists at several thread counts,
// and whole frames at one and at four threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/Raster.h"
#include "engine/render/RasterThreads.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

namespace reference {

// The rasteriser as it was before the banded fast paths, kept word for word as
// the oracle the engine's drawing is compared with.
inline float Wrap360(float deg) {
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by one turn:
    // -30 becomes 330 and 750 becomes 30.
    deg = std::fmod(deg, 360.f);
    return deg < 0 ? deg + 360.f : deg;
}

// The range of k (pixel steps from the row start) where 0 <= v0 + k * dv < 1.
inline void InsideRange(float v0, float dv, int& kLo, int& kHi) {
    // A coordinate that does not change along the row is inside for the whole row or for none of
    // it. Handling it here also keeps the divisions below away from zero.
    if (std::fabs(dv) < 1e-12f) {
        if (v0 < 0 || v0 >= 1) kHi = kLo;  // empty
        return;
    }
    // The steps at which v reaches 0 and 1. With v0 = -0.25 and dv = 0.125 they are 2 and 10, so
    // steps 2 to 9 are kept; a negative dv gives them in reverse, hence the swap.
    float a = (0 - v0) / dv, b = (1 - v0) / dv;
    if (a > b) std::swap(a, b);
    // k in [a, b): the ends are nudged in so rounding never steps outside.
    int lo = static_cast<int>(std::ceil(a - 1e-4f)), hi = static_cast<int>(std::ceil(b - 1e-4f));
    // Narrows the caller's range rather than replacing it, so one call for s and another for t
    // leave the steps inside both.
    kLo = std::max(kLo, lo);
    kHi = std::min(kHi, hi);
}

// Lays a premultiplied source over a target pixel held in straight alpha. Every caller passes
// colour already scaled by its alpha; an unscaled one would come out too bright.
inline void BlendPixel(uint8_t* d, unsigned sr, unsigned sg, unsigned sb, unsigned sa) {
    // Source premultiplied, 0..255.
    if (sa == 0) return;
    // Full cover replaces the pixel, whatever alpha the target had.
    if (sa >= 255) {
        d[0] = static_cast<uint8_t>(std::min(255u, sr));
        d[1] = static_cast<uint8_t>(std::min(255u, sg));
        d[2] = static_cast<uint8_t>(std::min(255u, sb));
        d[3] = 255;
        return;
    }
    // Over an opaque pixel the result stays opaque, so integers are enough and d[3] is left alone.
    // With sa = 128, sr = 128 and d[0] = 100, keep is 127, the old colour adds 50 and the result
    // is 178.
    unsigned keep = 255 - sa;
    if (d[3] == 255) {
        d[0] = static_cast<uint8_t>(std::min(255u, sr + (d[0] * keep + 127) / 255));
        d[1] = static_cast<uint8_t>(std::min(255u, sg + (d[1] * keep + 127) / 255));
        d[2] = static_cast<uint8_t>(std::min(255u, sb + (d[2] * keep + 127) / 255));
        return;
    }
    // Over a see-through pixel the old colour is weighted by what remains of its alpha, and the
    // sum is divided by the new alpha to return to straight form. Over a clear pixel, sr = 40 with
    // sa = 200 is stored as 51 with alpha 200.
    float da = d[3] / 255.f * (keep / 255.f);
    float oa = sa / 255.f + da;
    if (oa <= 0) return;
    float io = 1.f / oa;
    d[0] = static_cast<uint8_t>(std::min(255.f, (sr / 255.f + d[0] / 255.f * da) * io * 255.f + 0.5f));
    d[1] = static_cast<uint8_t>(std::min(255.f, (sg / 255.f + d[1] / 255.f * da) * io * 255.f + 0.5f));
    d[2] = static_cast<uint8_t>(std::min(255.f, (sb / 255.f + d[2] / 255.f * da) * io * 255.f + 0.5f));
    d[3] = static_cast<uint8_t>(std::min(255.f, oa * 255.f + 0.5f));
}

// Works backwards from the screen: each pixel centre in the quad's bounding box goes through the
// inverse map to quad coordinates s and t, which pick the texels. Unrotated, uncut quads take row
// loops; the rest go through the general loop at the end.
void ReferenceDrawQuad(Texture& target, const Affine2& toScreen, Rect local, const QuadPaint& paint,
                       PixelRect clip = PixelRect::Everything()) {
    // A negative size draws nothing; mirroring comes from the map or from a negative uv size.
    if (local.width <= 0 || local.height <= 0 || paint.tint.a <= 0) return;
    if (paint.radial && paint.radial->amount <= 0) return;
    Affine2 inv;
    // A map that squashes the quad to a line or point has no inverse and covers no area to draw.
    if (!toScreen.Invert(inv)) return;
    Vec2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.width, local.y}),
                       toScreen.Apply({local.x, local.y + local.height}),
                       toScreen.Apply({local.x + local.width, local.y + local.height})};
    // Cutting the box to the clip and the target here lets the loops below write rows and columns
    // without any further bounds test.
    PixelRect box = PixelRect::Bounding(corners, 4).Intersect(clip).Intersect(PixelRect::Of(target));
    if (box.Empty()) return;

    const Texture* tex = paint.texture;
    // A texture without pixels counts as none, so the quad is filled with the plain tint.
    if (tex && (tex->width() <= 0 || tex->pixels().empty())) tex = nullptr;
    // Tint as 0..256 factors; alpha folded into the colour (premultiplied).
    const float ta = Clamp01(paint.tint.a);
    // A full factor is 256, not 255, so that the later shift by 8 leaves 255 at 255. Red 0.5 at
    // alpha 0.5 gives 64, which turns a texel value of 200 into 50.
    const unsigned tr = static_cast<unsigned>(Clamp01(paint.tint.r) * ta * 256.f + 0.5f);
    const unsigned tg = static_cast<unsigned>(Clamp01(paint.tint.g) * ta * 256.f + 0.5f);
    const unsigned tb = static_cast<unsigned>(Clamp01(paint.tint.b) * ta * 256.f + 0.5f);
    const unsigned tA = static_cast<unsigned>(ta * 256.f + 0.5f);

    int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0, TW = 0, TH = 0;
    const uint8_t* src = nullptr;
    if (tex) {
        TW = tex->width();
        TH = tex->height();
        src = tex->premultiplied();
        // The uv size may be negative for a flip, so the ends are sorted before the texel window
        // is taken. The sampling further down keeps the signed size, which is what does the flip.
        float u0 = std::min(paint.uv.x, paint.uv.x + paint.uv.width);
        float u1 = std::max(paint.uv.x, paint.uv.x + paint.uv.width);
        float v0 = std::min(paint.uv.y, paint.uv.y + paint.uv.height);
        float v1 = std::max(paint.uv.y, paint.uv.y + paint.uv.height);
        // Texel window of the mapped part, so neighbours in an atlas never bleed in.
        tx0 = std::clamp(static_cast<int>(std::floor(u0 * TW + 1e-4f)), 0, TW - 1);
        // With TW = 40 and u from 0.25 to 0.75 the window is texels 10 to 29. The 1e-4 slack stops
        // a product that rounds just past a whole number from adding a texel on either side.
        tx1 = std::clamp(static_cast<int>(std::ceil(u1 * TW - 1e-4f)) - 1, tx0, TW - 1);
        ty0 = std::clamp(static_cast<int>(std::floor(v0 * TH + 1e-4f)), 0, TH - 1);
        ty1 = std::clamp(static_cast<int>(std::ceil(v1 * TH - 1e-4f)) - 1, ty0, TH - 1);
    }
    const float invW = 1.f / local.width, invH = 1.f / local.height;
    // Per pixel step of the quad coordinates s, t (0..1 across the quad).
    const float ds = inv.a * invW, dt = inv.b * invH;
    // Texel coordinates (pixel centres at +0.5) are linear in s and t.
    const float fu0 = paint.uv.x * TW - 0.5f, fus = paint.uv.width * TW;
    // Taking off the half puts texel centres on whole numbers, so floor gives the first texel of a
    // pair and the fraction gives the weight of the second.
    const float fv0 = paint.uv.y * TH - 0.5f, fvt = paint.uv.height * TH;
    const int H = target.height();
    const RadialCut* rad = paint.radial;
    // An amount of 1 or more spans the full circle, which leaves cut false and lets the quad use
    // the uncut paths.
    const float radSpan = rad ? Clamp01(rad->amount) * 360.f : 360.f;
    const bool cut = rad && radSpan < 360.f;
    // Texel-exact drawing (no rotation, one texel per pixel) samples without filtering.
    const bool exact = tex && !cut && std::fabs(dt) < 1e-9f && std::fabs(inv.c) < 1e-9f &&
                       std::fabs(std::fabs(ds * fus) - 1) < 1e-3f &&
                       std::fabs(std::fabs(inv.d * invH * fvt) - 1) < 1e-3f;

    uint8_t* base = target.row(0);
    const size_t stride = static_cast<size_t>(target.width()) * 4;
    // Texel rows count from the bottom while memory starts with the top row, hence TH - 1 - iy.
    // The target rows below are turned over in the same way.
    auto texel = [&](int ix, int iy) { return src + (static_cast<size_t>(TH - 1 - iy) * TW + ix) * 4; };
    // The colour factors already hold the tint's alpha, so scaling a premultiplied texel by them
    // keeps it premultiplied, as BlendPixel needs.
    auto tintAndBlend = [&](uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
        if (a == 0) return;
        BlendPixel(d, r * tr >> 8, g * tg >> 8, b * tb >> 8, a * tA >> 8);
    };
    // With both cross terms near zero, s depends on the column alone and t on the row alone. A cut
    // is kept out because its angle has to be tested at each pixel.
    const bool axisAligned = !cut && std::fabs(inv.b) < 1e-9f && std::fabs(inv.c) < 1e-9f;

    for (int py = box.y0; py < box.y1; ++py) {
        uint8_t* rowp = base + static_cast<size_t>(H - 1 - py) * stride;
        // Sampling at pixel centres means that two quads sharing an edge do not both claim a pixel
        // because of its corner.
        Vec2 l = inv.Apply({box.x0 + 0.5f, py + 0.5f});
        float s0 = (l.x - local.x) * invW, t0 = (l.y - local.y) * invH;
        int kLo = 0, kHi = box.x1 - box.x0;
        // Both calls narrow the same range; what is left is the run of pixels in this row that the
        // quad covers.
        InsideRange(s0, ds, kLo, kHi);
        InsideRange(t0, dt, kLo, kHi);
        if (kLo >= kHi) continue;

        // t is taken as constant along the row, so t0 is tested once here instead of at every
        // pixel.
        if (axisAligned) {
            // One texture row (or row pair) per screen row.
            if (t0 < 0 || t0 >= 1) continue;
            if (!src) {
                // No texture acts as a white texel, so one colour serves the whole row.
                unsigned r = 255 * tr >> 8, g = 255 * tg >> 8, b = 255 * tb >> 8, a = 255 * tA >> 8;
                for (int k = kLo; k < kHi; ++k) BlendPixel(rowp + (box.x0 + k) * 4, r, g, b, a);
                continue;
            }
            float fy = fv0 + t0 * fvt;
            if (exact) {
                // Adding 0.5 before floor picks the nearest texel. The clamp holds a coordinate
                // that rounding pushed past the edge inside the window.
                int iy = std::clamp(static_cast<int>(std::floor(fy + 0.5f)), ty0, ty1);
                const uint8_t* trow = texel(0, iy);
                for (int k = kLo; k < kHi; ++k) {
                    float fx = fu0 + (s0 + k * ds) * fus;
                    int ix = std::clamp(static_cast<int>(std::floor(fx + 0.5f)), tx0, tx1);
                    const uint8_t* p = trow + ix * 4;
                    tintAndBlend(rowp + (box.x0 + k) * 4, p[0], p[1], p[2], p[3]);
                }
                continue;
            }
            float fly = std::floor(fy);
            // The fraction between the two rows in 256ths: fy = 3.25 gives iy = 3 and ay = 64, a
            // quarter of the way towards row 4.
            unsigned ay = static_cast<unsigned>((fy - fly) * 256.f);
            int iy = static_cast<int>(fly);
            // Beyond the window's edge both rows clamp to the same one, so the border texel is
            // repeated instead of a neighbour in the atlas being read.
            const uint8_t* r0 = texel(0, std::clamp(iy, ty0, ty1));
            const uint8_t* r1 = texel(0, std::clamp(iy + 1, ty0, ty1));
            for (int k = kLo; k < kHi; ++k) {
                float fx = fu0 + (s0 + k * ds) * fus;
                float flx = std::floor(fx);
                unsigned ax = static_cast<unsigned>((fx - flx) * 256.f);
                int ix = static_cast<int>(flx);
                int x0 = std::clamp(ix, tx0, tx1) * 4, x1 = std::clamp(ix + 1, tx0, tx1) * 4;
                // The four weights add up to 65536. With ax = 64 and ay = 128 they are 24576,
                // 8192, 24576 and 8192. Adding 32768 before the shift by 16 rounds to nearest, and
                // the largest sum still fits 32 bits.
                unsigned w00 = (256 - ax) * (256 - ay), w10 = ax * (256 - ay), w01 = (256 - ax) * ay, w11 = ax * ay;
                const uint8_t *p00 = r0 + x0, *p10 = r0 + x1, *p01 = r1 + x0, *p11 = r1 + x1;
                unsigned a = (p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11 + 32768) >> 16;
                // Leaves before the three colour sums, since a clear sample would change nothing.
                if (a == 0) continue;
                unsigned r = (p00[0] * w00 + p10[0] * w10 + p01[0] * w01 + p11[0] * w11 + 32768) >> 16;
                unsigned g = (p00[1] * w00 + p10[1] * w10 + p01[1] * w01 + p11[1] * w11 + 32768) >> 16;
                unsigned b = (p00[2] * w00 + p10[2] * w10 + p01[2] * w01 + p11[2] * w11 + 32768) >> 16;
                tintAndBlend(rowp + (box.x0 + k) * 4, r, g, b, a);
            }
            continue;
        }

        for (int k = kLo; k < kHi; ++k) {
            float s = s0 + k * ds, t = t0 + k * dt;
            // InsideRange works with a small tolerance at its ends, so s and t are tested again at
            // each pixel.
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            uint8_t* d = rowp + (box.x0 + k) * 4;
            if (cut) {
                // The angle is measured in the quad's own space, so the cut turns and flips with
                // the quad. Starting at 90, clockwise, with amount 0.25, a pixel at angle 30 is 60
                // degrees into the 90 degree span and is kept; one at 120 wraps to 330 and is
                // dropped.
                float lx = l.x + k * inv.a, ly = l.y + k * inv.b;
                float ang = std::atan2(ly - rad->centre.y, lx - rad->centre.x) * 57.2957795f;
                float rel = rad->clockwise ? Wrap360(rad->startDeg - ang) : Wrap360(ang - rad->startDeg);
                if (rel > radSpan) continue;
            }
            if (!src) {
                BlendPixel(d, 255 * tr >> 8, 255 * tg >> 8, 255 * tb >> 8, 255 * tA >> 8);
                continue;
            }
            float fx = fu0 + s * fus, fy = fv0 + t * fvt;
            float flx = std::floor(fx), fly = std::floor(fy);
            unsigned ax = static_cast<unsigned>((fx - flx) * 256.f), ay = static_cast<unsigned>((fy - fly) * 256.f);
            int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
            // Unlike the row loop, both texel rows have to be found for each pixel, since on a
            // rotated quad t changes along the screen row.
            int x0 = std::clamp(ix, tx0, tx1), x1 = std::clamp(ix + 1, tx0, tx1);
            int y0 = std::clamp(iy, ty0, ty1), y1 = std::clamp(iy + 1, ty0, ty1);
            const uint8_t *p00 = texel(x0, y0), *p10 = texel(x1, y0), *p01 = texel(x0, y1), *p11 = texel(x1, y1);
            unsigned w00 = (256 - ax) * (256 - ay), w10 = ax * (256 - ay), w01 = (256 - ax) * ay, w11 = ax * ay;
            unsigned a = (p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11 + 32768) >> 16;
            unsigned r = (p00[0] * w00 + p10[0] * w10 + p01[0] * w01 + p11[0] * w11 + 32768) >> 16;
            unsigned g = (p00[1] * w00 + p10[1] * w10 + p01[1] * w01 + p11[1] * w11 + 32768) >> 16;
            unsigned b = (p00[2] * w00 + p10[2] * w10 + p01[2] * w01 + p11[2] * w11 + 32768) >> 16;
            tintAndBlend(d, r, g, b, a);
        }
    }
}

}  // namespace reference

// A small fixed-sequence generator, so every run draws the same cases.
struct Lcg {
    // The whole state: the same seed and the same order of calls give the same cases. Adding or
    // removing one draw anywhere shifts all the cases after it.
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so they are dropped. The 24 that remain
        // fit a float exactly, and dividing by 2^24 in Unit() stays below 1.
        return s >> 8;
    }
    float Unit() { return Next() / 16777216.f; }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Both ends are included, so Int(0, 5) has six outcomes. hi must not be below lo; hi = lo - 1
    // would divide by zero.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    bool Chance(float p) { return Unit() < p; }
};

uint8_t Byte(Lcg& rng) { return static_cast<uint8_t>(rng.Next() & 255); }

// Texels mixing clear, opaque and part-transparent ones (or one colour all over).
std::shared_ptr<Texture> RandomTexture(Lcg& rng) {
    int w = rng.Int(1, 40), h = rng.Int(1, 40);
    auto t = std::make_shared<Texture>(w, h);
    bool uniform = rng.Chance(0.15f);
    // A braced list is evaluated left to right, so the bytes come in a fixed order. As plain
    // function arguments their order would be up to the compiler.
    Color32 one{Byte(rng), Byte(rng), Byte(rng), 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (uniform) {
                t->SetPixel(x, y, one);
                continue;
            }
            float k = rng.Unit();
            // About a fifth of the texels are clear, half are opaque and the rest take a random
            // alpha, so each exit of BlendPixel is reached.
            uint8_t a = k < 0.2f ? 0 : k < 0.7f ? 255 : Byte(rng);
            t->SetPixel(x, y, {Byte(rng), Byte(rng), Byte(rng), a});
        }
    return t;
}

// A target whose rows are mostly opaque, with clear and part-transparent
// stretches (those blend through the slower straight-alpha path).
Texture RandomTarget(Lcg& rng, int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y) {
        // One kind for each row: 0 is clear, 1 has random alpha and the other four are opaque.
        // Clear pixels still get random colour bytes, which shows whether a hidden colour leaks
        // into a blend.
        int kind = rng.Int(0, 5);
        for (int x = 0; x < w; ++x) {
            uint8_t a = kind == 0 ? 0 : kind == 1 ? Byte(rng) : 255;
            t.SetPixel(x, y, {Byte(rng), Byte(rng), Byte(rng), a});
        }
    }
    return t;
}

// One drawing with everything it needs. It owns the texture that paint points to, so a case can be
// moved into a vector and drawn later.
struct QuadCase {
    std::string kind;
    Affine2 toScreen;
    Rect local;
    QuadPaint paint;  // without the cut, which Paint() adds
    bool hasCut = false;
    RadialCut cut;
    PixelRect clip = PixelRect::Everything();
    std::shared_ptr<Texture> texture;

    // The pointer to the cut is set on demand because cut sits inside the case and its address
    // changes when the case moves. The result must not outlive the case.
    QuadPaint Paint() const {
        QuadPaint p = paint;
        p.radial = hasCut ? &cut : nullptr;
        return p;
    }
};

// Picks a shape, then independently a uv window or flip, a tint and a clip, and adds each to the
// name, so a failure tells which mix went wrong. Positions reach past the target to exercise the
// cutting at its borders.
QuadCase RandomQuad(Lcg& rng, int targetW, int targetH) {
    QuadCase c;
    c.texture = RandomTexture(rng);
    const float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
    float x = rng.Range(-20, targetW + 10), y = rng.Range(-20, targetH + 10);
    // Half the cases sit on whole pixels, where edges and texel choices fall on exact ties; the
    // rest land in between.
    if (rng.Chance(0.5f)) {
        x = std::floor(x);
        y = std::floor(y);
    }
    switch (rng.Int(0, 5)) {
    case 0:  // one texel per pixel
        c.kind = "texel-exact";
        c.toScreen = Affine2::Translate(x, y);
        // Centring a texture of odd size shifts it by half a pixel, so pixel centres fall on the
        // borders between texels.
        c.local = rng.Chance(0.5f) ? Rect{0, 0, tw, th} : Rect{-tw / 2, -th / 2, tw, th};
        break;
    case 1: {  // stretched or shrunk, maybe flipped by the map
        c.kind = "scaled";
        float sx = rng.Range(0.2f, 8), sy = rng.Range(0.2f, 8);
        if (rng.Chance(0.2f)) sx = -sx;
        if (rng.Chance(0.2f)) sy = -sy;
        c.toScreen = Affine2::Translate(x, y) * Affine2::Scale(sx, sy);
        c.local = {0, 0, tw, th};
        break;
    }
    case 2: {  // a sprite in world units under a camera's pixels per unit
        c.kind = "sprite";
        float ppu = rng.Range(20, 200), k = rng.Range(30, 120);
        c.toScreen = Affine2::Translate(x, y) * Affine2::Scale(k, k);
        // The size is in world units: 40 texels at ppu 100 are 0.4 units, which k = 50 turns into
        // 20 pixels.
        c.local = {-tw / ppu / 2, -th / ppu / 2, tw / ppu, th / ppu};
        break;
    }
    case 3: {  // rotated
        c.kind = "rotated";
        float ang = rng.Range(-3.2f, 3.2f), k = rng.Range(0.3f, 5);
        float co = std::cos(ang) * k, si = std::sin(ang) * k;
        c.toScreen = Affine2{co, si, -si, co, x, y};
        c.local = {-tw / 2, -th / 2, tw, th};
        break;
    }
    case 4: {  // pie cut
        c.kind = "radial";
        float k = rng.Range(0.5f, 6);
        c.toScreen = Affine2::Translate(x, y) * Affine2::Scale(k, k);
        c.local = {0, 0, tw, th};
        c.cut.centre = {tw * rng.Unit(), th * rng.Unit()};
        c.cut.startDeg = rng.Range(-180, 180);
        // Goes above 1 on purpose, so that some cuts clamp to the full circle and draw as uncut
        // quads.
        c.cut.amount = rng.Range(0.05f, 1.2f);
        c.cut.clockwise = rng.Chance(0.5f);
        c.hasCut = true;
        break;
    }
    default: {  // a plain colour
        c.kind = "solid";
        c.texture = nullptr;
        float sx = rng.Range(1, 90), sy = rng.Range(1, 90);
        if (rng.Chance(0.3f)) {
            float ang = rng.Range(-1, 1);
            c.toScreen = Affine2{std::cos(ang), std::sin(ang), -std::sin(ang), std::cos(ang), x, y};
        } else {
            c.toScreen = Affine2::Translate(x, y);
        }
        c.local = {0, 0, sx, sy};
        break;
    }
    }
    c.paint.texture = c.texture.get();
    float uvKind = rng.Unit();
    if (uvKind < 0.25f) {  // a window of an atlas
        float u0 = rng.Range(0, 0.5f), v0 = rng.Range(0, 0.5f);
        // The size is at most what is left after the start, so the window stays within 0..1. On a
        // texel-exact case it stretches fewer texels over the same pixels, so filtering takes
        // over.
        c.paint.uv = {u0, v0, rng.Range(0.1f, 1 - u0), rng.Range(0.1f, 1 - v0)};
        c.kind += ", atlas window";
    } else if (uvKind < 0.45f) {  // flipped by the uv
        // A flipped axis starts at 1 and runs back to 0 through the negative size set below.
        c.paint.uv = {rng.Chance(0.5f) ? 1.f : 0.f, rng.Chance(0.5f) ? 1.f : 0.f, 1, 1};
        if (c.paint.uv.x == 1) c.paint.uv.width = -1;
        if (c.paint.uv.y == 1) c.paint.uv.height = -1;
        c.kind += ", uv flip";
    }
    float tintKind = rng.Unit();
    if (tintKind < 0.3f) {
        c.paint.tint = {rng.Unit(), rng.Unit(), rng.Unit(), 1};
        c.kind += ", tinted";
    } else if (tintKind < 0.6f) {
        // Alpha starts at 0.01 because a tint of alpha 0 would draw nothing.
        c.paint.tint = {rng.Unit(), rng.Unit(), rng.Unit(), rng.Range(0.01f, 1)};
        c.kind += ", see-through";
    }
    if (rng.Chance(0.3f)) {
        int cx = rng.Int(-10, targetW), cy = rng.Int(-10, targetH);
        // The clip may begin outside the target or have no width or height, which covers partly
        // and fully hidden quads.
        c.clip = {cx, cy, cx + rng.Int(0, targetW), cy + rng.Int(0, targetH)};
        c.kind += ", clipped";
    }
    return c;
}

::testing::AssertionResult SamePixels(const Texture& got, const Texture& want) {
    // Compared first because the loop below indexes both pixel arrays by the size of the first.
    if (got.width() != want.width() || got.height() != want.height())
        return ::testing::AssertionFailure() << "sizes differ";
    const auto& a = got.pixels();
    const auto& b = want.pixels();
    for (size_t i = 0; i < a.size(); i += 4)
        if (std::memcmp(&a[i], &b[i], 4) != 0) {
            int p = static_cast<int>(i / 4);
            // Turns the array position into drawing coordinates with y from the bottom: in a 150
            // by 110 target, pixel 301 is reported as (1, 107).
            int x = p % got.width(), y = got.height() - 1 - p / got.width();
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << int(a[i]) << "," << int(a[i + 1]) << ","
                   << int(a[i + 2]) << "," << int(a[i + 3]) << "), was (" << int(b[i]) << "," << int(b[i + 1])
                   << "," << int(b[i + 2]) << "," << int(b[i + 3]) << ")";
        }
    return ::testing::AssertionSuccess();
}

// Leaves the thread count as it found it.
struct ThreadCountScope {
    // The destructor sets 0 rather than the count it replaced, so two of these must not overlap:
    // the inner one would end the outer one's setting as well.
    explicit ThreadCountScope(int n) { RasterThreads::SetCount(n); }
    ~ThreadCountScope() { RasterThreads::SetCount(0); }
};

TEST(RenderSpeedTest, EveryKindOfQuadDrawsAsBefore) {
    Lcg rng{12345};
    const Texture base = RandomTarget(rng, 150, 110);
    std::set<std::string> kinds;
    for (int i = 0; i < 600; ++i) {
        QuadCase c = RandomQuad(rng, base.width(), base.height());
        // Both pictures start from the same background, so a difference comes from this one quad
        // and does not build up over the cases.
        Texture want = base, got = base;
        reference::ReferenceDrawQuad(want, c.toScreen, c.local, c.Paint(), c.clip);
        DrawQuad(got, c.toScreen, c.local, c.Paint(), c.clip);
        ASSERT_TRUE(SamePixels(got, want)) << "case " << i << ": " << c.kind;
        // Keeps the shape's name and drops the extras: "rotated, tinted" counts as "rotated". A
        // name without a comma is taken whole.
        kinds.insert(c.kind.substr(0, c.kind.find(',')));
    }
    // Proves that the random draws reached all six branches of RandomQuad, so a changed seed or
    // range cannot quietly leave one untested.
    EXPECT_EQ(kinds.size(), 6u) << "every kind of quad was drawn";
}

TEST(RenderSpeedTest, RecordedListsMatchAtAnyThreadCount) {
    Lcg rng{777};
    // Large enough to be split into bands.
    const Texture base = RandomTarget(rng, 320, 240);
    std::vector<QuadCase> cases;
    for (int i = 0; i < 120; ++i) {
        QuadCase c = RandomQuad(rng, base.width(), base.height());
        // Bigger quads so that most cross band edges.
        c.toScreen = c.toScreen * Affine2::Scale(2.5f, 2.5f);
        cases.push_back(std::move(c));
    }
    // The clear hides the first 40 draws, so it must keep its place among the recorded ones. The
    // self-draw must see the picture left by the 90 draws before it.
    const int fillAt = 40, selfAt = 90;  // a clear part way, and the target drawn into itself
    Texture want = base;
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        QuadCase& c = cases[i];
        if (i == fillAt) ClearTarget(want, Color::Bytes(10, 200, 30));
        QuadPaint paint = c.Paint();
        // The reference reads from its own target and the recorded run further down from its own,
        // so each samples the picture it has built so far.
        if (i == selfAt) paint.texture = &want;
        reference::ReferenceDrawQuad(want, c.toScreen, c.local, paint, c.clip);
    }
    // The reference is drawn once and serves all counts. Seven does not divide the 240 rows
    // evenly.
    for (int threads : {1, 2, 4, 7}) {
        ThreadCountScope scope(threads);
        Texture got = base;
        {
            // The list lives in its own block, so it is finished and gone before the pixels are
            // compared.
            DrawList list(got);
            for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
                QuadCase& c = cases[i];
                if (i == fillAt) ClearTarget(got, Color::Bytes(10, 200, 30));
                QuadPaint paint = c.Paint();
                if (i == selfAt) paint.texture = &got;
                DrawQuad(got, c.toScreen, c.local, paint, c.clip);
            }
            EXPECT_GT(list.size(), 0u) << "draws were recorded, not drawn at once";
            // Recorded draws have to reach the target before it is read; comparing earlier could
            // see an incomplete picture.
            list.Finish();
        }
        // EXPECT rather than ASSERT, so a mismatch at one count still lets the others report.
        EXPECT_TRUE(SamePixels(got, want)) << threads << " threads";
    }
}

// A portrait frame with sprites of every kind and a canvas of images and texts.
class RenderSpeedFrameTest : public rendertest::RenderTest {
protected:
    // Builds the same scene on each call, since its textures come from a fixed seed. The tests
    // look objects up by the names given here, so renaming or renumbering them affects the partial
    // redraw test.
    void BuildScene() {
        Screen::SetSize(360, 640);
        // 3.2 units up and down over 640 pixels make 100 pixels per unit, so the tile spacing of
        // 0.5 units below is 50 pixels, the width of the tile texture.
        MakeCamera(3.2f, Color::Bytes(49, 77, 121));
        Lcg rng{99};
        auto tile = tileTexture = std::make_shared<Texture>(50, 50, Color32{255, 248, 236, 255});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 50; ++x) tile->SetPixel(x, y, Color32{224, 184, 120, 255});
        // A clear top row gives the tiles an edge that has to blend with what lies behind.
        for (int x = 0; x < 50; ++x) tile->SetPixel(x, 49, Color32{0, 0, 0, 0});
        auto tileSprite = Sprite::Create(tile);
        auto bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
        // Only 5 texels per unit, so each texel is enlarged to about 20 pixels and the filtering
        // between texels shows.
        bg->sprite = Sprite::Create(RandomTexture(rng), {}, {0.5f, 0.5f}, 5);
        for (int i = 0; i < 60; ++i) {
            auto* go = GameObject::Create("Tile" + std::to_string(i));
            // Six columns and ten rows: tile 7 sits at (-1, -2) and tile 59 at (1, 2).
            go->set_localPosition({-1.5f + (i % 6) * 0.5f, -2.5f + (i / 6) * 0.5f, 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = tileSprite;
            // Falling order puts earlier tiles above later ones, against the order in which they
            // were created.
            sr->sortingOrder = 100 - i;
            // The four divisors share no factor, so the variations also meet on one tile: tile 31
            // is both rotated and tinted.
            if (i % 7 == 3) go->set_localEulerAngles({0, 0, 15.f * i});
            if (i % 5 == 1) sr->color = {1, 0.5f, 0.5f, 0.6f};
            if (i % 9 == 2) sr->flipX = true;
            if (i % 11 == 4) go->set_localScale({1.7f, 0.8f, 1});
        }
        auto* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<Canvas>();
        auto panel = Sprite::Create(RandomTexture(rng), {}, {0.5f, 0.5f}, 100, Border{4, 4, 4, 4});
        auto* group = GameObject::Create("Group", canvasGo);
        RectTransform::Of(group)->SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(group)->set_sizeDelta({0, 0});
        group->AddComponent<CanvasGroup>()->alpha = 0.8f;
        group->AddComponent<RectMask2D>();
        for (int i = 0; i < 24; ++i) {
            // Odd numbers go under the faded, masked group. As the kind follows i % 6, texts,
            // filled images and plain colours are all in the group, while sliced images, simple
            // sprites and raw images sit directly on the canvas.
            auto* go = GameObject::Create("UI" + std::to_string(i), i % 2 ? group : canvasGo);
            auto* rt = go->AddComponent<RectTransform>();
            rt->set_sizeDelta({90, 40 + (i % 3) * 20.f});
            rt->set_anchoredPosition({-130.f + (i % 4) * 85, -280.f + (i / 4) * 100});
            if (i % 6 == 5) {
                auto* t = go->AddComponent<Text>();
                // Numbers 5 and 17 get the Latin text, 11 and 23 the Chinese one, so glyphs of
                // both scripts are drawn.
                t->text = i % 4 == 1 ? "Level 12" : "第12关";
                t->fontSize = 20;
                t->alignment = TextAnchor::MiddleCenter;
                t->color = Color::Bytes(40, 20, 10);
            } else if (i % 6 == 4) {
                auto* raw = go->AddComponent<RawImage>();
                raw->texture = RandomTexture(rng);
                raw->uvRect = {0.1f, 0.2f, 0.7f, 0.6f};
                go->set_localEulerAngles({0, 0, 30});
            } else {
                auto* img = go->AddComponent<Image>();
                img->sprite = i % 6 == 3 ? nullptr : panel;
                img->type = i % 6 == 0   ? Image::Type::Sliced
                            : i % 6 == 1 ? Image::Type::Filled
                                         : Image::Type::Simple;
                // Of the filled images, 1 and 13 are cut radially and 7 and 19 horizontally.
                img->fillMethod = i % 12 == 1 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal;
                img->set_fillAmount(0.6f);
                if (i % 6 == 3) img->color = {0.2f, 0.9f, 0.4f, 0.5f};
            }
        }
    }
    // Kept so that a test can repaint the texture that all sixty tiles share.
    std::shared_ptr<Texture> tileTexture;
};

TEST_F(RenderSpeedFrameTest, FrameIsTheSameAtOneAndAtFourThreads) {
    BuildScene();
    Texture one;
    {
        ThreadCountScope scope(1);
        // Copied, because Frame() returns a reference to a picture that later frames may change.
        one = Frame();
    }
    std::set<uint32_t> colours;
    for (size_t i = 0; i < one.pixels().size(); i += 4) {
        uint32_t c;
        std::memcpy(&c, &one.pixels()[i], 4);
        colours.insert(c);
    }
    // A blank frame would match itself at any thread count, so the picture must first prove to be
    // varied.
    EXPECT_GT(colours.size(), 100u) << "the scene drew something worth comparing";
    ThreadCountScope scope(4);
    EXPECT_TRUE(SamePixels(Frame(), one)) << "four threads";
    EXPECT_TRUE(SamePixels(Frame(), one)) << "four threads, drawn again";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A frame redrawn after a change, only where its draws changed, against the
// same frame drawn in full; the changes build on one another.
TEST_F(RenderSpeedFrameTest, PartialRedrawIsTheSameAsAFullOne) {
    BuildScene();
    auto find = [](const char* name) { return Engine::Get().FindObject(name); };
    // Carries Tile20 from one change to the next, so that switching it on again needs no search
    // for an inactive object.
    GameObject* hidden = nullptr;
    // One step of the test. local marks a step that must redraw less than half of the frame's
    // rows; the others have no upper limit.
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool local;  // redraws part of the frame only
    };
    const Change changes[] = {
        {"nothing", [] {}, true},
        {"one sprite moved", [&] { find("Tile7")->set_localPosition({0.3f, -0.8f, 0}); }, true},
        {"one text changed", [&] { find("UI5")->GetComponent<Text>()->text = "Level 13"; }, true},
        {"an object deactivated", [&] { (hidden = find("Tile20"))->SetActive(false); }, true},
        {"the object activated again", [&] { hidden->SetActive(true); }, true},
        {"a sprite drawn later", [&] { find("Tile31")->GetComponent<SpriteRenderer>()->sortingOrder = 500; }, true},
        {"a canvas group faded", [&] { find("Group")->GetComponent<CanvasGroup>()->alpha = 0.4f; }, false},
        {"a shared texture repainted", [&] { tileTexture->SetPixel(10, 20, Color32{255, 0, 0, 255}); }, false},
        {"the screen resized", [] { Screen::SetSize(360, 600); }, false},
        {"nothing after the resize", [] {}, true},
    };
    // Gives the renderer a frame to compare with, so that the first step, which changes nothing,
    // can be expected to redraw nothing.
    Frame();
    for (const Change& c : changes) {
        c.apply();
        Texture partial = Frame();
        // Taken before ForgetFrame() and the full redraw, since the rows wanted are those of the
        // partial frame.
        const std::vector<RowSpan> rows = Renderer::Get().changedRows();
        // Without this the second Frame() would also be a partial one, and the comparison would
        // prove nothing.
        Renderer::Get().ForgetFrame();
        ASSERT_TRUE(SamePixels(partial, Frame())) << c.what;
        int redrawn = 0;
        // Spans exclude y1, so rows 10 to 30 and 50 to 55 count as 25.
        for (const RowSpan& r : rows) redrawn += r.y1 - r.y0;
        // Searching backwards from position 0 is a test for the prefix, so both steps whose name
        // begins with "nothing" must leave no changed rows.
        if (std::string(c.what).rfind("nothing", 0) == 0) {
            EXPECT_TRUE(rows.empty()) << c.what;
        } else {
            EXPECT_GT(redrawn, 0) << c.what;
        }
        if (c.local) {
            // The limit follows the current height: 320 rows at first, 300 after the resize.
            EXPECT_LT(redrawn, partial.height() / 2) << c.what;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
