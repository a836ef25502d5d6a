#pragma once
// Four floats; the nine-slice border of an image in the order left, bottom,
// right, top.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
    constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }
};
