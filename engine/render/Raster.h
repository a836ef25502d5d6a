#pragma once
// The software rasteriser every frame is drawn with, windowed or not: textured
// and tinted quads, alpha blended into an RGBA texture. Coordinates are screen
// pixels with the origin at the bottom left and y up; a pixel is covered when
// its centre lies inside the quad.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `o`.
    Affine2 operator*(const Affine2& o) const;
    // False when the map is degenerate (zero area).
    bool Invert(Affine2& out) const;
    // The x/y part of a 3D transform seen straight along z.
    static Affine2 FromMat4(const Mat4& m);
    static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Length of the mapped unit x vector.
    float ScaleX() const;
};

// Pixels [x0, x1) x [y0, y1), y up.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
    static PixelRect Of(const Texture& t) { return {0, 0, t.width(), t.height()}; }
    static PixelRect Everything() { return {-(1 << 28), -(1 << 28), 1 << 28, 1 << 28}; }
    // The pixels whose centres lie in the axis-aligned box of the points.
    static PixelRect Bounding(const Vec2* pts, int n);
};

// A pie-shaped cut of a quad: only the points whose angle around `centre`
// (local units), counted from `startDeg` (0 = +x, 90 = +y) in the given sense,
// lies within `amount` of a full turn are drawn.
struct RadialCut {
    Vec2 centre;
    float startDeg = -90;
    float amount = 1;
    bool clockwise = true;
};

struct QuadPaint {
    const Texture* texture = nullptr;  // null: solid colour
    // The part of the texture mapped onto the quad, in 0..1 with v from the
    // bottom; a negative width or height flips.
    Rect uv{0, 0, 1, 1};
    Color tint = Color::White();
    const RadialCut* radial = nullptr;
};

// Draws the local rectangle `local`, mapped by `toScreen`, into `target`,
// limited to `clip`. While a DrawList records for `target` the quad is
// queued on it instead and drawn when the list finishes.
void DrawQuad(Texture& target, const Affine2& toScreen, Rect local, const QuadPaint& paint,
              PixelRect clip = PixelRect::Everything());

// Fills the whole target with one colour (no blending); queued like DrawQuad.
void ClearTarget(Texture& target, Color c);

// A quad made ready to draw: everything DrawQuad works out once per quad, so
// that its rows can then be drawn in any order and on any thread. Holds the
// texture's premultiplied pixels by pointer: the texture must stay alive and
// unchanged until the rows are drawn.
struct PreparedQuad {
    PixelRect box;  // pixels that may be touched (already clipped to the target)
    Affine2 inv;    // screen to local
    Rect local;
    float invW = 0, invH = 0, ds = 0, dt = 0;
    float fu0 = 0, fus = 0, fv0 = 0, fvt = 0;
    const uint8_t* src = nullptr;  // premultiplied texels, null for a solid colour
    int TW = 0, TH = 0, tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
    unsigned tr = 0, tg = 0, tb = 0, tA = 0;  // tint, 0..256, alpha folded in
    bool cut = false, exact = false, axisAligned = false;
    RadialCut radial;
    float radSpan = 360;
    // Every field the same (floats bit for bit): draws the same pixels.
    bool Same(const PreparedQuad& o) const;
};

// Works out how `local` mapped by `toScreen` lands on a `targetW` x `targetH`
// target. False when nothing would be drawn. Reads the texture's premultiplied
// pixels, so call it on the thread that owns the texture.
bool PrepareQuad(int targetW, int targetH, const Affine2& toScreen, Rect local, const QuadPaint& paint,
                 PixelRect clip, PreparedQuad& out);

// Draws the rows y0 <= y < y1 (y up) of a prepared quad into RGBA pixels laid
// out top row first. Each pixel's value does not depend on which rows are
// drawn together, so bands drawn apart give the same picture.
void DrawPreparedRows(const PreparedQuad& q, uint8_t* pixels, int targetW, int targetH, int y0, int y1);

// Sets the rows y0 <= y < y1 (y up) to one colour.
void FillRows(uint8_t* pixels, int targetW, int targetH, Color32 c, int y0, int y1);

}  // namespace engine
