#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine2::Invert(Affine2& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float id = 1.0f / det;
    out.a = d * id;
    out.b = -b * id;
    out.c = -c * id;
    out.d = a * id;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine2 Affine2::FromMat4(const Mat4& m) {
    return {m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
}

float Affine2::ScaleX() const { return std::sqrt(a * a + b * b); }

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect PixelRect::Bounding(const Vec2* pts, int n) {
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, pts[i].x);
        maxX = std::max(maxX, pts[i].x);
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    auto lo = [](float v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5f), -1e8f, 1e8f)); };
    return {lo(minX), lo(minY), lo(maxX), lo(maxY)};
}

void ClearTarget(Texture& target, Color c) { target.Fill(Color32::From(c)); }

namespace {

inline float Wrap360(float deg) {
    deg = std::fmod(deg, 360.f);
    return deg < 0 ? deg + 360.f : deg;
}

// The range of k (pixel steps from the row start) where 0 <= v0 + k * dv < 1.
inline void InsideRange(float v0, float dv, int& kLo, int& kHi) {
    if (std::fabs(dv) < 1e-12f) {
        if (v0 < 0 || v0 >= 1) kHi = kLo;  // empty
        return;
    }
    float a = (0 - v0) / dv, b = (1 - v0) / dv;
    if (a > b) std::swap(a, b);
    // k in [a, b): the ends are nudged in so rounding never steps outside.
    int lo = static_cast<int>(std::ceil(a - 1e-4f)), hi = static_cast<int>(std::ceil(b - 1e-4f));
    kLo = std::max(kLo, lo);
    kHi = std::min(kHi, hi);
}

inline void BlendPixel(uint8_t* d, unsigned sr, unsigned sg, unsigned sb, unsigned sa) {
    // Source premultiplied, 0..255.
    if (sa == 0) return;
    if (sa >= 255) {
        d[0] = static_cast<uint8_t>(std::min(255u, sr));
        d[1] = static_cast<uint8_t>(std::min(255u, sg));
        d[2] = static_cast<uint8_t>(std::min(255u, sb));
        d[3] = 255;
        return;
    }
    unsigned keep = 255 - sa;
    if (d[3] == 255) {
        d[0] = static_cast<uint8_t>(std::min(255u, sr + (d[0] * keep + 127) / 255));
        d[1] = static_cast<uint8_t>(std::min(255u, sg + (d[1] * keep + 127) / 255));
        d[2] = static_cast<uint8_t>(std::min(255u, sb + (d[2] * keep + 127) / 255));
        return;
    }
    float da = d[3] / 255.f * (keep / 255.f);
    float oa = sa / 255.f + da;
    if (oa <= 0) return;
    float io = 1.f / oa;
    d[0] = static_cast<uint8_t>(std::min(255.f, (sr / 255.f + d[0] / 255.f * da) * io * 255.f + 0.5f));
    d[1] = static_cast<uint8_t>(std::min(255.f, (sg / 255.f + d[1] / 255.f * da) * io * 255.f + 0.5f));
    d[2] = static_cast<uint8_t>(std::min(255.f, (sb / 255.f + d[2] / 255.f * da) * io * 255.f + 0.5f));
    d[3] = static_cast<uint8_t>(std::min(255.f, oa * 255.f + 0.5f));
}

}  // namespace

void DrawQuad(Texture& target, const Affine2& toScreen, Rect local, const QuadPaint& paint, PixelRect clip) {
    if (local.width <= 0 || local.height <= 0 || paint.tint.a <= 0) return;
    if (paint.radial && paint.radial->amount <= 0) return;
    Affine2 inv;
    if (!toScreen.Invert(inv)) return;
    Vec2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.width, local.y}),
                       toScreen.Apply({local.x, local.y + local.height}),
                       toScreen.Apply({local.x + local.width, local.y + local.height})};
    PixelRect box = PixelRect::Bounding(corners, 4).Intersect(clip).Intersect(PixelRect::Of(target));
    if (box.Empty()) return;

    const Texture* tex = paint.texture;
    if (tex && (tex->width() <= 0 || tex->pixels().empty())) tex = nullptr;
    // Tint as 0..256 factors; alpha folded into the colour (premultiplied).
    const float ta = Clamp01(paint.tint.a);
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
        float u0 = std::min(paint.uv.x, paint.uv.x + paint.uv.width);
        float u1 = std::max(paint.uv.x, paint.uv.x + paint.uv.width);
        float v0 = std::min(paint.uv.y, paint.uv.y + paint.uv.height);
        float v1 = std::max(paint.uv.y, paint.uv.y + paint.uv.height);
        // Texel window of the mapped part, so neighbours in an atlas never bleed in.
        tx0 = std::clamp(static_cast<int>(std::floor(u0 * TW + 1e-4f)), 0, TW - 1);
        tx1 = std::clamp(static_cast<int>(std::ceil(u1 * TW - 1e-4f)) - 1, tx0, TW - 1);
        ty0 = std::clamp(static_cast<int>(std::floor(v0 * TH + 1e-4f)), 0, TH - 1);
        ty1 = std::clamp(static_cast<int>(std::ceil(v1 * TH - 1e-4f)) - 1, ty0, TH - 1);
    }
    const float invW = 1.f / local.width, invH = 1.f / local.height;
    // Per pixel step of the quad coordinates s, t (0..1 across the quad).
    const float ds = inv.a * invW, dt = inv.b * invH;
    // Texel coordinates (pixel centres at +0.5) are linear in s and t.
    const float fu0 = paint.uv.x * TW - 0.5f, fus = paint.uv.width * TW;
    const float fv0 = paint.uv.y * TH - 0.5f, fvt = paint.uv.height * TH;
    const int H = target.height();
    const RadialCut* rad = paint.radial;
    const float radSpan = rad ? Clamp01(rad->amount) * 360.f : 360.f;
    const bool cut = rad && radSpan < 360.f;
    // Texel-exact drawing (no rotation, one texel per pixel) samples without filtering.
    const bool exact = tex && !cut && std::fabs(dt) < 1e-9f && std::fabs(inv.c) < 1e-9f &&
                       std::fabs(std::fabs(ds * fus) - 1) < 1e-3f &&
                       std::fabs(std::fabs(inv.d * invH * fvt) - 1) < 1e-3f;

    uint8_t* base = target.row(0);
    const size_t stride = static_cast<size_t>(target.width()) * 4;
    auto texel = [&](int ix, int iy) { return src + (static_cast<size_t>(TH - 1 - iy) * TW + ix) * 4; };
    auto tintAndBlend = [&](uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
        if (a == 0) return;
        BlendPixel(d, r * tr >> 8, g * tg >> 8, b * tb >> 8, a * tA >> 8);
    };
    const bool axisAligned = !cut && std::fabs(inv.b) < 1e-9f && std::fabs(inv.c) < 1e-9f;

    for (int py = box.y0; py < box.y1; ++py) {
        uint8_t* rowp = base + static_cast<size_t>(H - 1 - py) * stride;
        Vec2 l = inv.Apply({box.x0 + 0.5f, py + 0.5f});
        float s0 = (l.x - local.x) * invW, t0 = (l.y - local.y) * invH;
        int kLo = 0, kHi = box.x1 - box.x0;
        InsideRange(s0, ds, kLo, kHi);
        InsideRange(t0, dt, kLo, kHi);
        if (kLo >= kHi) continue;

        if (axisAligned) {
            // One texture row (or row pair) per screen row.
            if (t0 < 0 || t0 >= 1) continue;
            if (!src) {
                unsigned r = 255 * tr >> 8, g = 255 * tg >> 8, b = 255 * tb >> 8, a = 255 * tA >> 8;
                for (int k = kLo; k < kHi; ++k) BlendPixel(rowp + (box.x0 + k) * 4, r, g, b, a);
                continue;
            }
            float fy = fv0 + t0 * fvt;
            if (exact) {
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
            unsigned ay = static_cast<unsigned>((fy - fly) * 256.f);
            int iy = static_cast<int>(fly);
            const uint8_t* r0 = texel(0, std::clamp(iy, ty0, ty1));
            const uint8_t* r1 = texel(0, std::clamp(iy + 1, ty0, ty1));
            for (int k = kLo; k < kHi; ++k) {
                float fx = fu0 + (s0 + k * ds) * fus;
                float flx = std::floor(fx);
                unsigned ax = static_cast<unsigned>((fx - flx) * 256.f);
                int ix = static_cast<int>(flx);
                int x0 = std::clamp(ix, tx0, tx1) * 4, x1 = std::clamp(ix + 1, tx0, tx1) * 4;
                unsigned w00 = (256 - ax) * (256 - ay), w10 = ax * (256 - ay), w01 = (256 - ax) * ay, w11 = ax * ay;
                const uint8_t *p00 = r0 + x0, *p10 = r0 + x1, *p01 = r1 + x0, *p11 = r1 + x1;
                unsigned a = (p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11 + 32768) >> 16;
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
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            uint8_t* d = rowp + (box.x0 + k) * 4;
            if (cut) {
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

}  // namespace engine
