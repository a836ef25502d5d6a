#pragma once
// Making and managing tweens.
//
//   // Any property of an object, through a getter and a setter:
//   tween::To(image, [image] { return image->fillAmount(); },
//             [image](float f) { image->set_fillAmount(f); }, 1.0f, 0.2f).SetEase(Ease::Linear);
//   // A plain value:
//   tween::Value(0, 1, 1.0f, [this](float v) { OnSlider(v); }).SetLoops(-1, LoopType::Yoyo);
//   // A timeline:
//   tween::NewSequence().InsertCallback(0.1f, [this] { ShowPanel(); }).SetLink(this);
//   // Stop an object's tweens:
//   tween::Kill(slot);
//
// The target of a tween is the object it animates: the tween never calls its
// getter or setter once the target is destroyed, dies with it without
// callbacks, and is found by Kill(target). Shortcuts for other modules'
// properties are free functions built on To() (see TransformTweens.h).
//
// Defaults: ease OutQuad, no delay, one loop, scaled time.
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

namespace internal {
// A property tween on packed values; target may be empty (no target).
Tween MakeProperty(const Ref<Object>& target, engine::detail::PropertyTween::Getter getter,
                   engine::detail::PropertyTween::Setter setter, TweenValue end, float duration, const char* what);
Tween MakeRotation(const Ref<Object>& target, engine::detail::PropertyTween::Getter getter,
                   engine::detail::PropertyTween::Setter setter, TweenValue end, float duration, RotateMode mode,
                   const char* what);
Tween MakePunch(const Ref<Object>& target, engine::detail::PropertyTween::Getter getter,
                engine::detail::PropertyTween::Setter setter, TweenValue punch, float duration, int vibrato,
                float elasticity, const char* what);

template <typename T>
engine::detail::PropertyTween::Getter Packer(std::function<T()> g) {
    return [g = std::move(g)] { return TweenPack<T>::Pack(g()); };
}
template <typename T>
engine::detail::PropertyTween::Setter Unpacker(std::function<void(T)> s) {
    return [s = std::move(s)](const TweenValue& v) { s(TweenPack<T>::Unpack(v)); };
}
}  // namespace internal

// Tweens a property of `target` (float, Vec2, Vec3 or Color) from its value
// when the tween starts to `end` over `duration` seconds. A destroyed target
// gives an inactive tween and an error line; pass nullptr for no target.
template <typename T>
Tween To(const Ref<Object>& target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    static_assert(TweenPack<T>::n > 0, "tween::To animates float, Vec2, Vec3 or Color");
    return internal::MakeProperty(target, internal::Packer<T>(std::move(getter)), internal::Unpacker<T>(std::move(setter)),
                                TweenPack<T>::Pack(end), duration, "To");
}

// Shakes a property of `target` along `punch` and back to where it started
// (see PunchTween.h for the shape).
template <typename T>
Tween Punch(const Ref<Object>& target, std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T punch, float duration, int vibrato = 10,
            float elasticity = 1) {
    return internal::MakePunch(target, internal::Packer<T>(std::move(getter)), internal::Unpacker<T>(std::move(setter)),
                             TweenPack<T>::Pack(punch), duration, vibrato, elasticity, "Punch");
}

// A float from `from` to `to`, handed to `onValue` on every update.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

// An empty sequence, to be filled before its first update.
Sequence NewSequence();

// Kills every tween and sequence whose target or link is `target`; with
// `complete` each jumps to its end and fires OnComplete first. Tweens inside
// sequences go with their sequence only. Returns how many were killed.
int Kill(const Object* target, bool complete = false);

// Live top-level tweens and sequences.
int Count();

// Every tween dies at once, without callbacks (tests, restarts).
void KillAll();

}  // namespace engine::tween
