#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// SSE2 (every x86-64) speeds up the filtering; TM_RASTER_SCALAR builds the
// plain code, which gives the same bytes.
#if defined(__SSE2__) && !defined(TM_RASTER_SCALAR)
#define TM_RASTER_SSE2 1
#include <emmintrin.h>
#endif

#include "engine/render/DrawList.h"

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

void ClearTarget(Texture& target, Color c) {
    if (DrawList* list = DrawList::RecordingFor(target)) {
        list->AddFill(Color32::From(c));
        return;
    }
    target.Fill(Color32::From(c));
}

void FillRows(uint8_t* pixels, int targetW, int targetH, Color32 c, int y0, int y1) {
    y0 = std::max(y0, 0);
    y1 = std::min(y1, targetH);
    if (y0 >= y1 || targetW <= 0) return;
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    const size_t stride = static_cast<size_t>(targetW) * 4;
    // Rows y0..y1-1 (y up) are the contiguous stored rows H-y1 .. H-1-y0.
    uint8_t* first = pixels + static_cast<size_t>(targetH - y1) * stride;
    for (int x = 0; x < targetW; ++x) std::memcpy(first + x * 4, bytes, 4);
    for (int r = 1; r < y1 - y0; ++r) std::memcpy(first + r * stride, first, stride);
}

namespace {

inline float Wrap360(float deg) {
    deg = std::fmod(deg, 360.f);
    return deg < 0 ? deg + 360.f : deg;
}

// std::floor without the library call: the same value for every float (but
// for the sign of a zero result, which no caller can see).
inline float Floor(float v) {
    if (!(std::fabs(v) < 8388608.f)) return v;  // integral already, or inf / NaN
    float t = static_cast<float>(static_cast<int>(v));
    return t > v ? t - 1.f : t;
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
    // A nearly still coordinate (a quad turned by a right angle, whose cosine
    // is a few 1e-8 off zero) puts the ends far beyond the row: they are held
    // just outside it before they become integers, which keeps the same range
    // where the conversion would otherwise wrap and empty rows that are inside.
    const float outside0 = static_cast<float>(kLo) - 1.f, outside1 = static_cast<float>(kHi) + 1.f;
    a = std::clamp(a - 1e-4f, outside0, outside1);
    b = std::clamp(b - 1e-4f, outside0, outside1);
    int lo = static_cast<int>(std::ceil(a)), hi = static_cast<int>(std::ceil(b));
    kLo = std::max(kLo, lo);
    kHi = std::min(kHi, hi);
}

// A see-through source over the destination pixel (0 < sa < 255).
[[gnu::noinline]] void BlendPartial(uint8_t* d, unsigned sr, unsigned sg, unsigned sb, unsigned sa) {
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

// Source premultiplied, 0..255, over the destination pixel.
inline void BlendPixel(uint8_t* d, unsigned sr, unsigned sg, unsigned sb, unsigned sa) {
    if (sa == 0) return;
    if (sa >= 255) {
        d[0] = static_cast<uint8_t>(std::min(255u, sr));
        d[1] = static_cast<uint8_t>(std::min(255u, sg));
        d[2] = static_cast<uint8_t>(std::min(255u, sb));
        d[3] = 255;
        return;
    }
    BlendPartial(d, sr, sg, sb, sa);
}

// Tints a sampled premultiplied colour and blends it. `kPlain`: the tint is
// white at full alpha, which leaves the colour as it is.
template <bool kPlain>
inline void TintBlend(const PreparedQuad& q, uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a == 0) return;
    if constexpr (kPlain) BlendPixel(d, r, g, b, a);
    else BlendPixel(d, r * q.tr >> 8, g * q.tg >> 8, b * q.tb >> 8, a * q.tA >> 8);
}

// Per-thread buffers reused from row to row: the texel columns of a row's
// pixels (they stay the same down an unrotated quad) and the texture row pair
// blended vertically for the current screen row.
struct RowScratch {
    // Per pixel step: texel columns (exact drawing: the byte offset of the
    // texel, and how many steps from here on read the texels that follow it).
    std::vector<int> x0, x1;
    std::vector<unsigned> ax;  // horizontal filter weight per pixel step
    std::vector<int> run;      // filtered: steps from here on reading the same texel pair
    // Per texel column and channel: top * (256 - ay) + bottom * ay. Kept as
    // floats: every sum the horizontal filter forms from them is an integer
    // below 2^24, which floats hold exactly, so the result is the integer one.
    std::vector<float> vert;
};

RowScratch& Scratch() {
    thread_local RowScratch s;
    return s;
}

bool SameBits(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, 4);
    std::memcpy(&y, &b, 4);
    return x == y;
}

// The texel columns of one unrotated row, kept while the row start (s0) and
// step stay the same, which they do down the whole quad in the common case.
struct ColumnTable {
    bool valid = false;
    float s0 = 0;
    int lo = 0, hi = 0;
    int cmin = 0, cmax = 0;  // texel columns used (filtered only)
};

// vert[i] = top[i] * (256 - ay) + bottom[i] * ay for the 4 * n channels.
void BlendTextureRows(const uint8_t* top, const uint8_t* bottom, unsigned ay, int n, float* vert) {
    const unsigned by = 256 - ay;
    int i = 0;
#ifdef TM_RASTER_SSE2
    // Top and bottom channels interleaved as 16-bit pairs; one multiply-add
    // per pair forms top * by + bottom * ay exactly in 32 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i w = _mm_set1_epi32(static_cast<int>(by | ay << 16));
    for (; i + 2 <= n; i += 2) {
        __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + i * 4));
        __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + i * 4));
        __m128i tb = _mm_unpacklo_epi8(t, b);  // two texels, channel by channel, top then bottom
        _mm_storeu_ps(vert + i * 4, _mm_cvtepi32_ps(_mm_madd_epi16(_mm_unpacklo_epi8(tb, zero), w)));
        _mm_storeu_ps(vert + i * 4 + 4, _mm_cvtepi32_ps(_mm_madd_epi16(_mm_unpackhi_epi8(tb, zero), w)));
    }
#endif
    for (int j = i * 4; j < n * 4; ++j) vert[j] = static_cast<float>(top[j] * by + bottom[j] * ay);
}

template <bool kPlain>
void ExactRow(const PreparedQuad& q, RowScratch& sc, uint8_t* out, const uint8_t* trow, int kLo, int kHi) {
    const int* col = sc.x0.data();
    const int* run = sc.x1.data();
    for (int k = kLo; k < kHi;) {
        const uint8_t* p = trow + col[k];
        uint8_t* d = out + k * 4;
        if constexpr (kPlain) {
            // Opaque texels replace the pixels outright: copy the stretch of
            // them that lies side by side in the texture at once.
            const int n = std::min(run[k], kHi - k);
            int j = 0;
#ifdef TM_RASTER_SSE2
            const __m128i ones = _mm_set1_epi8(static_cast<char>(0xFF));
            while (j + 4 <= n && (_mm_movemask_epi8(_mm_cmpeq_epi8(
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j * 4)), ones)) &
                                  0x8888) == 0x8888)
                j += 4;
#endif
            while (j < n && p[j * 4 + 3] == 255) ++j;
            if (j > 0) {
                std::memcpy(d, p, static_cast<size_t>(j) * 4);
                k += j;
                continue;
            }
        }
        TintBlend<kPlain>(q, d, p[0], p[1], p[2], p[3]);
        ++k;
    }
}

// Pixel runs at least this long between two like texels are filled as one colour.
constexpr int kMinFlatRun = 4;

// n pixels from step k all take the colour px (r, g, b, a from the low byte up).
template <bool kPlain>
void FlatRun(const PreparedQuad& q, uint8_t* out, int k, int n, uint32_t px) {
    const unsigned r = px & 255, g = px >> 8 & 255, b = px >> 16 & 255, a = px >> 24;
    if (a == 0) return;
    if (kPlain && a == 255) {
        const uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
        for (int j = 0; j < n; ++j) std::memcpy(out + (k + j) * 4, bytes, 4);
        return;
    }
    for (int j = 0; j < n; ++j) TintBlend<kPlain>(q, out + (k + j) * 4, r, g, b, a);
}

template <bool kPlain>
void FilteredRowFromVert(const PreparedQuad& q, RowScratch& sc, uint8_t* out, int cmin, int kLo, int kHi) {
    const int* c0 = sc.x0.data();
    const int* c1 = sc.x1.data();
    const unsigned* axs = sc.ax.data();
    const int* run = sc.run.data();
    const float* vert = sc.vert.data();  // from texel column cmin on
#ifdef TM_RASTER_SSE2
    const __m128 half = _mm_set1_ps(32768.f);
    // One pixel's four channels, 0..255 in 32-bit lanes.
    auto sample = [&](int k) {
        const float ax = static_cast<float>(axs[k]);
        __m128 left = _mm_loadu_ps(vert + (c0[k] - cmin) * 4), right = _mm_loadu_ps(vert + (c1[k] - cmin) * 4);
        __m128 sum = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(left, _mm_set1_ps(256.f - ax)), _mm_mul_ps(right, _mm_set1_ps(ax))), half);
        return _mm_srli_epi32(_mm_cvttps_epi32(sum), 16);
    };
    auto finish = [&](int k, uint32_t px) {
        const unsigned r = px & 255, g = px >> 8 & 255, b = px >> 16 & 255, a = px >> 24;
        if (a == 0) return;
        uint8_t* d = out + k * 4;
        if (kPlain && a == 255) {
            const uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
            std::memcpy(d, bytes, 4);
            return;
        }
        TintBlend<kPlain>(q, d, r, g, b, a);
    };
    const __m128i ones = _mm_set1_epi8(static_cast<char>(0xFF));
    int k = kLo;
    while (k + 4 <= kHi) {
        const int n = std::min(run[k], kHi - k);
        if (n >= kMinFlatRun) {
            const __m128 left = _mm_loadu_ps(vert + (c0[k] - cmin) * 4);
            if (_mm_movemask_ps(_mm_cmpeq_ps(left, _mm_loadu_ps(vert + (c1[k] - cmin) * 4))) == 0xF) {
                // Both texels alike: every pixel between them gets the same colour.
                __m128i ch =
                    _mm_srli_epi32(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(left, _mm_set1_ps(256.f)), half)), 16);
                ch = _mm_packs_epi32(ch, ch);
                FlatRun<kPlain>(q, out, k, n, static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(ch, ch))));
                k += n;
                continue;
            }
        }
        // Four pixels packed to 16 bytes, stored at once when all are opaque.
        __m128i px = _mm_packus_epi16(_mm_packs_epi32(sample(k), sample(k + 1)),
                                      _mm_packs_epi32(sample(k + 2), sample(k + 3)));
        if (kPlain && (_mm_movemask_epi8(_mm_cmpeq_epi8(px, ones)) & 0x8888) == 0x8888) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k * 4), px);
        } else {
            alignas(16) uint32_t four[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(four), px);
            for (int j = 0; j < 4; ++j) finish(k + j, four[j]);
        }
        k += 4;
    }
    for (; k < kHi; ++k) {
        __m128i ch = sample(k);
        ch = _mm_packs_epi32(ch, ch);
        finish(k, static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(ch, ch))));
    }
#else
    for (int k = kLo; k < kHi; ++k) {
        const float* v0 = vert + (c0[k] - cmin) * 4;
        const float* v1 = vert + (c1[k] - cmin) * 4;
        const int n = std::min(run[k], kHi - k);
        if (n >= kMinFlatRun && v0[0] == v1[0] && v0[1] == v1[1] && v0[2] == v1[2] && v0[3] == v1[3]) {
            auto ch = [&](int c) { return static_cast<uint32_t>(v0[c] * 256.f + 32768.f) >> 16; };
            FlatRun<kPlain>(q, out, k, n, ch(0) | ch(1) << 8 | ch(2) << 16 | ch(3) << 24);
            k += n - 1;
            continue;
        }
        const float ax = static_cast<float>(axs[k]), bx = 256.f - ax;
        unsigned a = static_cast<unsigned>(v0[3] * bx + v1[3] * ax + 32768.f) >> 16;
        if (a == 0) continue;
        unsigned r = static_cast<unsigned>(v0[0] * bx + v1[0] * ax + 32768.f) >> 16;
        unsigned g = static_cast<unsigned>(v0[1] * bx + v1[1] * ax + 32768.f) >> 16;
        unsigned b = static_cast<unsigned>(v0[2] * bx + v1[2] * ax + 32768.f) >> 16;
        TintBlend<kPlain>(q, out + k * 4, r, g, b, a);
    }
#endif
}

template <bool kPlain>
void FilteredRowDirect(const PreparedQuad& q, RowScratch& sc, uint8_t* out, const uint8_t* r0, const uint8_t* r1,
                       unsigned ay, int kLo, int kHi) {
    const int* c0 = sc.x0.data();
    const int* c1 = sc.x1.data();
    const unsigned* axs = sc.ax.data();
    for (int k = kLo; k < kHi; ++k) {
        unsigned ax = axs[k];
        int x0 = c0[k] * 4, x1 = c1[k] * 4;
        unsigned w00 = (256 - ax) * (256 - ay), w10 = ax * (256 - ay), w01 = (256 - ax) * ay, w11 = ax * ay;
        const uint8_t *p00 = r0 + x0, *p10 = r0 + x1, *p01 = r1 + x0, *p11 = r1 + x1;
        unsigned a = (p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11 + 32768) >> 16;
        if (a == 0) continue;
        unsigned r = (p00[0] * w00 + p10[0] * w10 + p01[0] * w01 + p11[0] * w11 + 32768) >> 16;
        unsigned g = (p00[1] * w00 + p10[1] * w10 + p01[1] * w01 + p11[1] * w11 + 32768) >> 16;
        unsigned b = (p00[2] * w00 + p10[2] * w10 + p01[2] * w01 + p11[2] * w11 + 32768) >> 16;
        TintBlend<kPlain>(q, out + k * 4, r, g, b, a);
    }
}

void SolidRow(const PreparedQuad& q, uint8_t* out, int kLo, int kHi) {
    unsigned r = 255 * q.tr >> 8, g = 255 * q.tg >> 8, b = 255 * q.tb >> 8, a = 255 * q.tA >> 8;
    if (a == 0) return;
    if (a >= 255) {
        const uint8_t px[4] = {static_cast<uint8_t>(std::min(255u, r)), static_cast<uint8_t>(std::min(255u, g)),
                               static_cast<uint8_t>(std::min(255u, b)), 255};
        for (int k = kLo; k < kHi; ++k) std::memcpy(out + k * 4, px, 4);
        return;
    }
    for (int k = kLo; k < kHi; ++k) BlendPixel(out + k * 4, r, g, b, a);
}

// Rows of an unrotated, uncut quad: each screen row reads one texture row
// (or row pair), and the texel columns are worked out once for all rows.
template <bool kPlain>
void AxisAlignedRows(const PreparedQuad& q, uint8_t* base, int W, int H, int ya, int yb) {
    RowScratch& sc = Scratch();
    const int span = q.box.x1 - q.box.x0;
    if (static_cast<int>(sc.x0.size()) < span) {
        sc.x0.resize(span);
        sc.x1.resize(span);
        sc.ax.resize(span);
        sc.run.resize(span);
    }
    const size_t stride = static_cast<size_t>(W) * 4;
    ColumnTable cols;
    // The vertically blended texture row of the previous screen row.
    bool vertValid = false;
    int vertR0 = 0, vertR1 = 0, vertCmin = 0, vertCmax = -1;
    unsigned vertAy = 0;
    auto texRow = [&](int iy) { return q.src + static_cast<size_t>(q.TH - 1 - iy) * q.TW * 4; };

    for (int py = ya; py < yb; ++py) {
        Vec2 l = q.inv.Apply({q.box.x0 + 0.5f, py + 0.5f});
        float s0 = (l.x - q.local.x) * q.invW, t0 = (l.y - q.local.y) * q.invH;
        int kLo = 0, kHi = span;
        InsideRange(s0, q.ds, kLo, kHi);
        InsideRange(t0, q.dt, kLo, kHi);
        if (kLo >= kHi) continue;
        if (t0 < 0 || t0 >= 1) continue;
        uint8_t* out = base + static_cast<size_t>(H - 1 - py) * stride + static_cast<size_t>(q.box.x0) * 4;
        if (!q.src) {
            SolidRow(q, out, kLo, kHi);
            continue;
        }
        if (!cols.valid || !SameBits(cols.s0, s0) || kLo < cols.lo || kHi > cols.hi) {
            cols.valid = true;
            cols.s0 = s0;
            cols.lo = kLo;
            cols.hi = kHi;
            cols.cmin = q.TW;
            cols.cmax = -1;
            for (int k = kLo; k < kHi; ++k) {
                float fx = q.fu0 + (s0 + k * q.ds) * q.fus;
                if (q.exact) {
                    sc.x0[k] = std::clamp(static_cast<int>(Floor(fx + 0.5f)), q.tx0, q.tx1) * 4;
                    continue;
                }
                float flx = Floor(fx);
                sc.ax[k] = static_cast<unsigned>((fx - flx) * 256.f);
                int ix = static_cast<int>(flx);
                int x0 = std::clamp(ix, q.tx0, q.tx1), x1 = std::clamp(ix + 1, q.tx0, q.tx1);
                sc.x0[k] = x0;
                sc.x1[k] = x1;
                cols.cmin = std::min({cols.cmin, x0, x1});
                cols.cmax = std::max({cols.cmax, x0, x1});
            }
            if (q.exact) {
                // How many pixels from each one on read texels side by side.
                sc.x1[kHi - 1] = 1;
                for (int k = kHi - 2; k >= kLo; --k) sc.x1[k] = sc.x0[k + 1] == sc.x0[k] + 4 ? sc.x1[k + 1] + 1 : 1;
            } else {
                // How many pixels from each one on fall between the same two texels.
                sc.run[kHi - 1] = 1;
                for (int k = kHi - 2; k >= kLo; --k)
                    sc.run[k] = sc.x0[k + 1] == sc.x0[k] && sc.x1[k + 1] == sc.x1[k] ? sc.run[k + 1] + 1 : 1;
            }
            vertValid = false;
        }
        float fy = q.fv0 + t0 * q.fvt;
        if (q.exact) {
            int iy = std::clamp(static_cast<int>(Floor(fy + 0.5f)), q.ty0, q.ty1);
            ExactRow<kPlain>(q, sc, out, texRow(iy), kLo, kHi);
            continue;
        }
        float fly = Floor(fy);
        unsigned ay = static_cast<unsigned>((fy - fly) * 256.f);
        int iy = static_cast<int>(fly);
        int r0 = std::clamp(iy, q.ty0, q.ty1), r1 = std::clamp(iy + 1, q.ty0, q.ty1);
        const int used = cols.cmax - cols.cmin + 1;
        if (used > kHi - kLo) {
            // More texels than pixels (shrinking): filter each pixel from its four texels.
            FilteredRowDirect<kPlain>(q, sc, out, texRow(r0), texRow(r1), ay, kLo, kHi);
            continue;
        }
        // Growing or one to one: blend the two texture rows once, then across.
        if (!vertValid || r0 != vertR0 || r1 != vertR1 || ay != vertAy || cols.cmin != vertCmin ||
            cols.cmax != vertCmax) {
            if (static_cast<int>(sc.vert.size()) < used * 4) sc.vert.resize(used * 4);
            const uint8_t* top = texRow(r0) + cols.cmin * 4;
            const uint8_t* bottom = texRow(r1) + cols.cmin * 4;
            BlendTextureRows(top, bottom, ay, used, sc.vert.data());
            vertValid = true;
            vertR0 = r0;
            vertR1 = r1;
            vertAy = ay;
            vertCmin = cols.cmin;
            vertCmax = cols.cmax;
        }
        FilteredRowFromVert<kPlain>(q, sc, out, cols.cmin, kLo, kHi);
    }
}

// One bilinear sample from four premultiplied texels, weights (256 - ax, ax)
// across and (256 - ay, ay) down, as r | g << 8 | b << 16 | a << 24: each
// channel (p00 w00 + p10 w10 + p01 w01 + p11 w11 + 32768) >> 16.
inline uint32_t Bilinear(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11,
                         unsigned ax, unsigned ay) {
    uint32_t c00, c10, c01, c11;
    std::memcpy(&c00, p00, 4);
    std::memcpy(&c10, p10, 4);
    std::memcpy(&c01, p01, 4);
    std::memcpy(&c11, p11, 4);
    // Four like texels give themselves; four clear ones give a clear pixel.
    if (c00 == c10 && c00 == c01 && c00 == c11) return c00;
    if (((c00 | c10 | c01 | c11) >> 24) == 0) return 0;
    const unsigned w00 = (256 - ax) * (256 - ay), w10 = ax * (256 - ay), w01 = (256 - ax) * ay, w11 = ax * ay;
#ifdef TM_RASTER_SSE2
    // In floats: every product and sum is an integer below 2^24, held exactly.
    const __m128i zero = _mm_setzero_si128();
    auto lanes = [&](uint32_t c) {
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(
            _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c)), zero), zero));
    };
    __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(lanes(c00), _mm_set1_ps(static_cast<float>(w00))),
                                       _mm_mul_ps(lanes(c10), _mm_set1_ps(static_cast<float>(w10)))),
                            _mm_add_ps(_mm_mul_ps(lanes(c01), _mm_set1_ps(static_cast<float>(w01))),
                                       _mm_mul_ps(lanes(c11), _mm_set1_ps(static_cast<float>(w11)))));
    __m128i ch = _mm_srli_epi32(_mm_cvttps_epi32(_mm_add_ps(sum, _mm_set1_ps(32768.f))), 16);
    ch = _mm_packs_epi32(ch, ch);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(ch, ch)));
#else
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        const unsigned v = ((c00 >> sh & 255) * w00 + (c10 >> sh & 255) * w10 + (c01 >> sh & 255) * w01 +
                            (c11 >> sh & 255) * w11 + 32768) >> 16;
        out |= v << sh;
    }
    return out;
#endif
}

// Rows of a rotated or pie-cut quad: every pixel maps to its own point.
template <bool kPlain>
void GeneralRows(const PreparedQuad& q, uint8_t* base, int W, int H, int ya, int yb) {
    const size_t stride = static_cast<size_t>(W) * 4;
    const int span = q.box.x1 - q.box.x0;
    const RadialCut& rad = q.radial;
    auto texel = [&](int ix, int iy) { return q.src + (static_cast<size_t>(q.TH - 1 - iy) * q.TW + ix) * 4; };
    for (int py = ya; py < yb; ++py) {
        Vec2 l = q.inv.Apply({q.box.x0 + 0.5f, py + 0.5f});
        float s0 = (l.x - q.local.x) * q.invW, t0 = (l.y - q.local.y) * q.invH;
        int kLo = 0, kHi = span;
        InsideRange(s0, q.ds, kLo, kHi);
        InsideRange(t0, q.dt, kLo, kHi);
        if (kLo >= kHi) continue;
        uint8_t* rowp = base + static_cast<size_t>(H - 1 - py) * stride;
        for (int k = kLo; k < kHi; ++k) {
            float s = s0 + k * q.ds, t = t0 + k * q.dt;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            uint8_t* d = rowp + (q.box.x0 + k) * 4;
            if (q.cut) {
                float lx = l.x + k * q.inv.a, ly = l.y + k * q.inv.b;
                float ang = std::atan2(ly - rad.centre.y, lx - rad.centre.x) * 57.2957795f;
                float rel = rad.clockwise ? Wrap360(rad.startDeg - ang) : Wrap360(ang - rad.startDeg);
                if (rel > q.radSpan) continue;
            }
            if (!q.src) {
                BlendPixel(d, 255 * q.tr >> 8, 255 * q.tg >> 8, 255 * q.tb >> 8, 255 * q.tA >> 8);
                continue;
            }
            float fx = q.fu0 + s * q.fus, fy = q.fv0 + t * q.fvt;
            float flx = Floor(fx), fly = Floor(fy);
            unsigned ax = static_cast<unsigned>((fx - flx) * 256.f), ay = static_cast<unsigned>((fy - fly) * 256.f);
            int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
            int x0 = std::clamp(ix, q.tx0, q.tx1), x1 = std::clamp(ix + 1, q.tx0, q.tx1);
            int y0 = std::clamp(iy, q.ty0, q.ty1), y1 = std::clamp(iy + 1, q.ty0, q.ty1);
            const uint32_t px = Bilinear(texel(x0, y0), texel(x1, y0), texel(x0, y1), texel(x1, y1), ax, ay);
            if ((px >> 24) == 0) continue;
            TintBlend<kPlain>(q, d, px & 255, px >> 8 & 255, px >> 16 & 255, px >> 24);
        }
    }
}

}  // namespace

bool PreparedQuad::Same(const PreparedQuad& o) const {
    const float f[] = {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty, local.x, local.y, local.width, local.height,
                       invW, invH, ds, dt, fu0, fus, fv0, fvt, radial.centre.x, radial.centre.y, radial.startDeg,
                       radial.amount, radSpan};
    const float g[] = {o.inv.a, o.inv.b, o.inv.c, o.inv.d, o.inv.tx, o.inv.ty, o.local.x, o.local.y,
                       o.local.width, o.local.height, o.invW, o.invH, o.ds, o.dt, o.fu0, o.fus, o.fv0, o.fvt,
                       o.radial.centre.x, o.radial.centre.y, o.radial.startDeg, o.radial.amount, o.radSpan};
    for (size_t i = 0; i < sizeof f / sizeof f[0]; ++i)
        if (!SameBits(f[i], g[i])) return false;
    return box.x0 == o.box.x0 && box.y0 == o.box.y0 && box.x1 == o.box.x1 && box.y1 == o.box.y1 && src == o.src &&
           TW == o.TW && TH == o.TH && tx0 == o.tx0 && tx1 == o.tx1 && ty0 == o.ty0 && ty1 == o.ty1 && tr == o.tr &&
           tg == o.tg && tb == o.tb && tA == o.tA && cut == o.cut && exact == o.exact &&
           axisAligned == o.axisAligned && radial.clockwise == o.radial.clockwise;
}

bool PrepareQuad(int targetW, int targetH, const Affine2& toScreen, Rect local, const QuadPaint& paint,
                 PixelRect clip, PreparedQuad& q) {
    if (local.width <= 0 || local.height <= 0 || paint.tint.a <= 0) return false;
    if (paint.radial && paint.radial->amount <= 0) return false;
    Affine2 inv;
    if (!toScreen.Invert(inv)) return false;
    Vec2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.width, local.y}),
                       toScreen.Apply({local.x, local.y + local.height}),
                       toScreen.Apply({local.x + local.width, local.y + local.height})};
    PixelRect box = PixelRect::Bounding(corners, 4).Intersect(clip).Intersect({0, 0, targetW, targetH});
    if (box.Empty()) return false;

    q = PreparedQuad{};
    q.box = box;
    q.inv = inv;
    q.local = local;
    const Texture* tex = paint.texture;
    if (tex && (tex->width() <= 0 || !tex->hasPixels())) tex = nullptr;
    // Tint as 0..256 factors; alpha folded into the colour (premultiplied).
    const float ta = Clamp01(paint.tint.a);
    q.tr = static_cast<unsigned>(Clamp01(paint.tint.r) * ta * 256.f + 0.5f);
    q.tg = static_cast<unsigned>(Clamp01(paint.tint.g) * ta * 256.f + 0.5f);
    q.tb = static_cast<unsigned>(Clamp01(paint.tint.b) * ta * 256.f + 0.5f);
    q.tA = static_cast<unsigned>(ta * 256.f + 0.5f);

    if (tex) {
        q.TW = tex->width();
        q.TH = tex->height();
        q.src = tex->premultiplied();
        float u0 = std::min(paint.uv.x, paint.uv.x + paint.uv.width);
        float u1 = std::max(paint.uv.x, paint.uv.x + paint.uv.width);
        float v0 = std::min(paint.uv.y, paint.uv.y + paint.uv.height);
        float v1 = std::max(paint.uv.y, paint.uv.y + paint.uv.height);
        // Texel window of the mapped part, so neighbours in an atlas never bleed in.
        q.tx0 = std::clamp(static_cast<int>(std::floor(u0 * q.TW + 1e-4f)), 0, q.TW - 1);
        q.tx1 = std::clamp(static_cast<int>(std::ceil(u1 * q.TW - 1e-4f)) - 1, q.tx0, q.TW - 1);
        q.ty0 = std::clamp(static_cast<int>(std::floor(v0 * q.TH + 1e-4f)), 0, q.TH - 1);
        q.ty1 = std::clamp(static_cast<int>(std::ceil(v1 * q.TH - 1e-4f)) - 1, q.ty0, q.TH - 1);
    }
    q.invW = 1.f / local.width;
    q.invH = 1.f / local.height;
    // Per pixel step of the quad coordinates s, t (0..1 across the quad).
    q.ds = inv.a * q.invW;
    q.dt = inv.b * q.invH;
    // Texel coordinates (pixel centres at +0.5) are linear in s and t.
    q.fu0 = paint.uv.x * q.TW - 0.5f;
    q.fus = paint.uv.width * q.TW;
    q.fv0 = paint.uv.y * q.TH - 0.5f;
    q.fvt = paint.uv.height * q.TH;
    if (paint.radial) q.radial = *paint.radial;
    q.radSpan = paint.radial ? Clamp01(paint.radial->amount) * 360.f : 360.f;
    q.cut = paint.radial && q.radSpan < 360.f;
    // Texel-exact drawing (no rotation, one texel per pixel) samples without filtering.
    q.exact = tex && !q.cut && std::fabs(q.dt) < 1e-9f && std::fabs(inv.c) < 1e-9f &&
              std::fabs(std::fabs(q.ds * q.fus) - 1) < 1e-3f &&
              std::fabs(std::fabs(inv.d * q.invH * q.fvt) - 1) < 1e-3f;
    q.axisAligned = !q.cut && std::fabs(inv.b) < 1e-9f && std::fabs(inv.c) < 1e-9f;
    return true;
}

void DrawPreparedRows(const PreparedQuad& q, uint8_t* pixels, int targetW, int targetH, int y0, int y1) {
    int ya = std::max(y0, q.box.y0), yb = std::min(y1, q.box.y1);
    if (ya >= yb) return;
    const bool plain = q.tr == 256 && q.tg == 256 && q.tb == 256 && q.tA == 256;
    if (!q.axisAligned) {
        if (plain) GeneralRows<true>(q, pixels, targetW, targetH, ya, yb);
        else GeneralRows<false>(q, pixels, targetW, targetH, ya, yb);
        return;
    }
    if (plain) AxisAlignedRows<true>(q, pixels, targetW, targetH, ya, yb);
    else AxisAlignedRows<false>(q, pixels, targetW, targetH, ya, yb);
}

void DrawQuad(Texture& target, const Affine2& toScreen, Rect local, const QuadPaint& paint, PixelRect clip) {
    if (DrawList* list = DrawList::RecordingFor(target)) {
        list->AddQuad(toScreen, local, paint, clip);
        return;
    }
    PreparedQuad q;
    if (!PrepareQuad(target.width(), target.height(), toScreen, local, paint, clip, q)) return;
    DrawPreparedRows(q, target.row(0), target.width(), target.height(), q.box.y0, q.box.y1);
}

}  // namespace engine
