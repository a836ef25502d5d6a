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

struct Premul {
    float r, g, b, a;
};

inline Premul Fetch(const Texture& t, int x, int y) {
    const uint8_t* p = t.row(t.height() - 1 - y) + x * 4;
    float a = p[3] * (1.f / 255.f);
    return {p[0] * a, p[1] * a, p[2] * a, a};  // colour in 0..255 times alpha
}

inline float Wrap01Angle(float deg) {
    deg = std::fmod(deg, 360.f);
    return deg < 0 ? deg + 360.f : deg;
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
    const float tr = Clamp01(paint.tint.r), tg = Clamp01(paint.tint.g), tb = Clamp01(paint.tint.b),
                ta = Clamp01(paint.tint.a);
    // Texel window of the mapped part, so neighbours in an atlas never bleed in.
    int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
    float tw = 0, th = 0;
    if (tex) {
        tw = static_cast<float>(tex->width());
        th = static_cast<float>(tex->height());
        float u0 = std::min(paint.uv.x, paint.uv.x + paint.uv.width);
        float u1 = std::max(paint.uv.x, paint.uv.x + paint.uv.width);
        float v0 = std::min(paint.uv.y, paint.uv.y + paint.uv.height);
        float v1 = std::max(paint.uv.y, paint.uv.y + paint.uv.height);
        tx0 = std::clamp(static_cast<int>(std::floor(u0 * tw + 1e-4f)), 0, tex->width() - 1);
        tx1 = std::clamp(static_cast<int>(std::ceil(u1 * tw - 1e-4f)) - 1, tx0, tex->width() - 1);
        ty0 = std::clamp(static_cast<int>(std::floor(v0 * th + 1e-4f)), 0, tex->height() - 1);
        ty1 = std::clamp(static_cast<int>(std::ceil(v1 * th - 1e-4f)) - 1, ty0, tex->height() - 1);
    }
    const float invW = 1.f / local.width, invH = 1.f / local.height;
    const int H = target.height();
    const float solidR = tr * 255.f * ta, solidG = tg * 255.f * ta, solidB = tb * 255.f * ta;
    const RadialCut* rad = paint.radial;
    const float radSpan = rad ? Clamp01(rad->amount) * 360.f : 0;

    for (int py = box.y0; py < box.y1; ++py) {
        uint8_t* rowp = target.row(H - 1 - py);
        Vec2 l = inv.Apply({box.x0 + 0.5f, py + 0.5f});
        for (int px = box.x0; px < box.x1; ++px, l.x += inv.a, l.y += inv.b) {
            float s = (l.x - local.x) * invW, t = (l.y - local.y) * invH;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            if (rad && radSpan < 360.f) {
                float ang = std::atan2(l.y - rad->centre.y, l.x - rad->centre.x) * 57.2957795f;
                float rel = rad->clockwise ? Wrap01Angle(rad->startDeg - ang) : Wrap01Angle(ang - rad->startDeg);
                if (rel > radSpan) continue;
            }
            float sr, sg, sb, sa;
            if (tex) {
                float u = paint.uv.x + s * paint.uv.width, v = paint.uv.y + t * paint.uv.height;
                float fx = u * tw - 0.5f, fy = v * th - 0.5f;
                float flx = std::floor(fx), fly = std::floor(fy);
                float ax = fx - flx, ay = fy - fly;
                int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
                int x0 = std::clamp(ix, tx0, tx1), x1 = std::clamp(ix + 1, tx0, tx1);
                int y0 = std::clamp(iy, ty0, ty1), y1 = std::clamp(iy + 1, ty0, ty1);
                Premul p00 = Fetch(*tex, x0, y0), p10 = Fetch(*tex, x1, y0), p01 = Fetch(*tex, x0, y1),
                       p11 = Fetch(*tex, x1, y1);
                float w00 = (1 - ax) * (1 - ay), w10 = ax * (1 - ay), w01 = (1 - ax) * ay, w11 = ax * ay;
                sa = (p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11) * ta;
                if (sa <= 0.5f / 255.f) continue;
                sr = (p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11) * tr * ta;
                sg = (p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11) * tg * ta;
                sb = (p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11) * tb * ta;
            } else {
                sa = ta;
                sr = solidR;
                sg = solidG;
                sb = solidB;
            }
            uint8_t* d = rowp + px * 4;
            float keep = 1.f - sa;
            if (d[3] == 255) {
                d[0] = static_cast<uint8_t>(std::min(255.f, sr + d[0] * keep + 0.5f));
                d[1] = static_cast<uint8_t>(std::min(255.f, sg + d[1] * keep + 0.5f));
                d[2] = static_cast<uint8_t>(std::min(255.f, sb + d[2] * keep + 0.5f));
            } else {
                float da = d[3] * (1.f / 255.f) * keep;
                float oa = sa + da;
                if (oa <= 0) continue;
                float io = 1.f / oa;
                d[0] = static_cast<uint8_t>(std::min(255.f, (sr + d[0] * da) * io + 0.5f));
                d[1] = static_cast<uint8_t>(std::min(255.f, (sg + d[1] * da) * io + 0.5f));
                d[2] = static_cast<uint8_t>(std::min(255.f, (sb + d[2] * da) * io + 0.5f));
                d[3] = static_cast<uint8_t>(std::min(255.f, oa * 255.f + 0.5f));
            }
        }
    }
    target.Touch();
}

}  // namespace engine
