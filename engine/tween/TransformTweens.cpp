/*
 * Builds tweens on a scene object's transform by handing a getter, a setter and a packed end value
 * or punch to the factories in tween::internal. When the object check fails, the caller gets a
 * default, inactive handle on which chained calls do nothing. The getters and setters hold the
 * bare object pointer, so they rely on the object also being the tween's target, whose destruction
 * ends the tween.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"

namespace engine::tween {
namespace {

// The null test comes first, so alive() is not called through a null pointer; `what` puts the
// public function's name in the error line.
bool Usable(GameObject* obj, const char* what) {
    if (obj && obj->alive()) return true;
    Log::Error(std::string("tween::") + what + (obj ? ": the object is destroyed" : ": no object"));
    return false;
}

using Getter = engine::detail::PropertyTween::Getter;
using Setter = engine::detail::PropertyTween::Setter;

// Takes the property as a member function pointer, so one helper serves position, scale and Euler
// angles. The object is read when the lambda runs, not when the tween is built.
Getter GetVec(GameObject* o, Vec3 (GameObject::*get)() const) {
    return [o, get] { return TweenPack<Vec3>::Pack((o->*get)()); };
}
Setter SetVec(GameObject* o, void (GameObject::*set)(Vec3)) {
    return [o, set](const TweenValue& v) { (o->*set)(TweenPack<Vec3>::Unpack(v)); };
}

// One axis of the local position.
Tween MoveAxis(GameObject* obj, int axis, float to, float duration, const char* what) {
    if (!Usable(obj, what)) return {};
    return internal::MakeProperty(
        obj,
        [obj, axis] {
            Vec3 p = obj->localPosition();
            return TweenPack<float>::Pack(axis == 0 ? p.x : axis == 1 ? p.y : p.z);
        },
        [obj, axis](const TweenValue& v) {
            // Read afresh on each write so the other two axes keep what other code or tweens gave
            // them: with axis 1 and a value of 5, (1, 2, 3) becomes (1, 5, 3). LocalMoveX and
            // LocalMoveY can therefore run together.
            Vec3 p = obj->localPosition();
            (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v.v[0];
            obj->set_localPosition(p);
        },
        TweenPack<float>::Pack(to), duration, what);
}

}  // namespace

Tween LocalMove(GameObject* obj, Vec3 to, float duration) {
    if (!Usable(obj, "LocalMove")) return {};
    return internal::MakeProperty(obj, GetVec(obj, &GameObject::localPosition),
                                  SetVec(obj, &GameObject::set_localPosition), TweenPack<Vec3>::Pack(to), duration,
                                  "LocalMove");
}

Tween LocalMoveX(GameObject* obj, float to, float duration) { return MoveAxis(obj, 0, to, duration, "LocalMoveX"); }
Tween LocalMoveY(GameObject* obj, float to, float duration) { return MoveAxis(obj, 1, to, duration, "LocalMoveY"); }
Tween LocalMoveZ(GameObject* obj, float to, float duration) { return MoveAxis(obj, 2, to, duration, "LocalMoveZ"); }

Tween Move(GameObject* obj, Vec3 to, float duration) {
    if (!Usable(obj, "Move")) return {};
    // Getter and setter must both use world space; mixing in a local one would start the move from
    // the wrong place.
    return internal::MakeProperty(obj, GetVec(obj, &GameObject::position), SetVec(obj, &GameObject::set_position),
                                  TweenPack<Vec3>::Pack(to), duration, "Move");
}

// The object check is left to the overload called here; 1.1 becomes {1.1, 1.1, 1.1}.
Tween Scale(GameObject* obj, float to, float duration) { return Scale(obj, Vec3{to, to, to}, duration); }

Tween Scale(GameObject* obj, Vec3 to, float duration) {
    if (!Usable(obj, "Scale")) return {};
    return internal::MakeProperty(obj, GetVec(obj, &GameObject::localScale), SetVec(obj, &GameObject::set_localScale),
                                  TweenPack<Vec3>::Pack(to), duration, "Scale");
}

Tween LocalRotate(GameObject* obj, Vec3 to, float duration, RotateMode mode) {
    if (!Usable(obj, "LocalRotate")) return {};
    return internal::MakeRotation(obj, GetVec(obj, &GameObject::localEulerAngles),
                                  SetVec(obj, &GameObject::set_localEulerAngles), TweenPack<Vec3>::Pack(to), duration,
                                  mode, "LocalRotate");
}

Tween LocalRotateZ(GameObject* obj, float to, float duration, RotateMode mode) {
    if (!Usable(obj, "LocalRotateZ")) return {};
    return internal::MakeRotation(
        obj, [obj] { return TweenPack<float>::Pack(obj->localEulerAngles().z); },
        [obj](const TweenValue& v) {
            // x and y are read back and written unchanged, so only z is driven.
            Vec3 e = obj->localEulerAngles();
            e.z = v.v[0];
            obj->set_localEulerAngles(e);
        },
        TweenPack<float>::Pack(to), duration, mode, "LocalRotateZ");
}

Tween PunchPosition(GameObject* obj, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!Usable(obj, "PunchPosition")) return {};
    // `punch` is an offset from the current position, not an end value to arrive at.
    return internal::MakePunch(obj, GetVec(obj, &GameObject::localPosition),
                               SetVec(obj, &GameObject::set_localPosition), TweenPack<Vec3>::Pack(punch), duration,
                               vibrato, elasticity, "PunchPosition");
}

Tween PunchRotation(GameObject* obj, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!Usable(obj, "PunchRotation")) return {};
    return internal::MakePunch(obj, GetVec(obj, &GameObject::localEulerAngles),
                               SetVec(obj, &GameObject::set_localEulerAngles), TweenPack<Vec3>::Pack(punch),
                               duration, vibrato, elasticity, "PunchRotation");
}

Tween PunchScale(GameObject* obj, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!Usable(obj, "PunchScale")) return {};
    return internal::MakePunch(obj, GetVec(obj, &GameObject::localScale), SetVec(obj, &GameObject::set_localScale),
                               TweenPack<Vec3>::Pack(punch), duration, vibrato, elasticity, "PunchScale");
}

}  // namespace engine::tween
