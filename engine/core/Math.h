/*
 * Plain values, copied rather than shared: the operators return new values and leave their
 * operands alone. Default construction gives zero vectors and rectangles, opaque white for a
 * colour and the identity for a matrix. Mat4's products, transforms and inverse are only declared
 * here.
 */
#pragma once
// Small value types of the engine: vectors, colours, rectangles and the 4x4
// matrix used for transforms. Angles are in degrees at the API.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Compares each component exactly, so results of rounding need Approximately instead. A NaN
    // component makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec2i {
    int x = 0, y = 0;
    constexpr bool operator==(const Vec2i&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands on the plane z =
    // 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0..255 components.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        // Dividing by 255 maps 255 to 1 and 51 to 0.2. Nothing is clamped, so inputs outside
        // 0..255 give components outside 0..1.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // The left and lower edges count as inside, the other two do not: with x = 0 and width = 10, 0
    // is in and 10 is out. Rectangles that share an edge therefore never both claim a point on it,
    // and one of zero width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// Column-major 4x4 matrix, column vectors (p' = M * p).
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Walks down a column first: at(0, 3), the x translation, is m[12].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 Identity() { return {}; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;

    // Translation * rotation (Euler degrees, applied z, then x, then y) * scale.
    static Mat4 TRS(Vec3 t, Vec3 eulerDeg, Vec3 s);
    static Mat4 Rotation(Vec3 eulerDeg);
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is not limited: Lerp(2, 6, 0.25f) is 3, and t = 1.5 goes past b to 8.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute and inclusive, so it does not grow with the operands.
inline bool Approximately(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }

}  // namespace engine
