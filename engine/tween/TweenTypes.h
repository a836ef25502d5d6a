#pragma once
// Small value types shared by the tweening library: loop kinds, rotation
// modes and the packed value (up to four floats) that every animated property
// is carried in.
#include <array>

#include "engine/core/Math.h"

namespace engine {

// How a tween with several loops plays each loop after the first.
enum class LoopType {
    Restart,      // jumps back to the start value and plays again
    Yoyo,         // plays backwards, then forwards again, ...
    Incremental,  // each loop continues from where the last one ended
};

// How a rotation tween reaches its end angles (per axis, degrees).
enum class RotateMode {
    // The end angle is taken modulo 360 when above 360, and a change of more
    // than 180 degrees is replaced by the change the other way round (one
    // correction of 360): the short way for a target within one turn.
    Fast,
    // Exactly from the current angle to the given one, however many turns.
    FastBeyond360,
    // The given angles are added to the current ones.
    LocalAxisAdd,
};

// A property value of one to four floats.
struct TweenValue {
    std::array<float, 4> v{};
    int n = 1;
};

// Packing of the value types a property tween can animate.
template <typename T>
struct TweenPack;

template <>
struct TweenPack<float> {
    static constexpr int n = 1;
    static TweenValue Pack(float f) { return {{f, 0, 0, 0}, 1}; }
    static float Unpack(const TweenValue& p) { return p.v[0]; }
};
template <>
struct TweenPack<Vec2> {
    static constexpr int n = 2;
    static TweenValue Pack(Vec2 a) { return {{a.x, a.y, 0, 0}, 2}; }
    static Vec2 Unpack(const TweenValue& p) { return {p.v[0], p.v[1]}; }
};
template <>
struct TweenPack<Vec3> {
    static constexpr int n = 3;
    static TweenValue Pack(Vec3 a) { return {{a.x, a.y, a.z, 0}, 3}; }
    static Vec3 Unpack(const TweenValue& p) { return {p.v[0], p.v[1], p.v[2]}; }
};
template <>
struct TweenPack<Color> {
    static constexpr int n = 4;
    static TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}, 4}; }
    static Color Unpack(const TweenValue& p) { return {p.v[0], p.v[1], p.v[2], p.v[3]}; }
};

}  // namespace engine
