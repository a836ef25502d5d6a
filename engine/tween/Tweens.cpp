/*
 * Builds the tween cores behind the factory functions and hands them to the TweenManager. The
 * property, rotation and punch makers follow one path: refuse a destroyed target, create the core
 * from its getter and setter, attach the target, add the core to the manager and wrap it in a
 * handle. Value and NewSequence skip the target steps, and the remaining functions forward to the
 * manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace internal {
namespace {

using engine::detail::TweenManager;

// A target given but already destroyed: nothing to animate.
bool RefuseDeadTarget(const Ref<Object>& target, const char* what) {
    // An empty reference has no cell and passes, because a tween may have no target. A reference
    // with a cell that still tests false belonged to an object that is gone.
    if (target.raw_cell() && !target) {
        Log::Error(std::string("tween::") + what + ": the target object is destroyed");
        return true;
    }
    return false;
}

Tween Register(const std::shared_ptr<engine::detail::TweenCore>& core, const Ref<Object>& target) {
    // The target is attached before Add, so the tween is already bound when it enters the list
    // that KillTarget searches.
    if (target.raw_cell()) core->SetTarget(target);
    TweenManager::Get().Add(core);
    return Tween(core);
}

}  // namespace

Tween MakeProperty(const Ref<Object>& target, engine::detail::PropertyTween::Getter getter,
                   engine::detail::PropertyTween::Setter setter, TweenValue end, float duration, const char* what) {
    if (RefuseDeadTarget(target, what)) return {};
    auto core = std::make_shared<engine::detail::PropertyTween>(std::move(getter), std::move(setter), end, duration);
    return Register(core, target);
}

Tween MakeRotation(const Ref<Object>& target, engine::detail::PropertyTween::Getter getter,
                   engine::detail::PropertyTween::Setter setter, TweenValue end, float duration, RotateMode mode,
                   const char* what) {
    if (RefuseDeadTarget(target, what)) return {};
    auto core = std::make_shared<engine::detail::PropertyTween>(std::move(getter), std::move(setter), end, duration);
    // The mode is set before registration, so the core is complete before the manager can advance
    // it.
    core->SetRotation(mode);
    return Register(core, target);
}

Tween MakePunch(const Ref<Object>& target, engine::detail::PropertyTween::Getter getter,
                engine::detail::PropertyTween::Setter setter, TweenValue punch, float duration, int vibrato,
                float elasticity, const char* what) {
    if (RefuseDeadTarget(target, what)) return {};
    auto core = std::make_shared<engine::detail::PunchTween>(std::move(getter), std::move(setter), punch, duration,
                                                             vibrato, elasticity);
    return Register(core, target);
}

}  // namespace internal

// Tweens a number that belongs to no object: the getter returns the constant `from`, and the
// setter passes the first packed float on. An empty onValue is allowed; the tween then runs its
// time without reporting.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<engine::detail::PropertyTween>(
        [from] { return TweenPack<float>::Pack(from); },
        [fn = std::move(onValue)](const TweenValue& v) {
            if (fn) fn(v.v[0]);
        },
        TweenPack<float>::Pack(to), duration);
    core->SetFixedStart(TweenPack<float>::Pack(from));
    engine::detail::TweenManager::Get().Add(core);
    return Tween(core);
}

// The sequence is registered while still empty. The manager skips it during the frame of its
// creation, which leaves the caller the rest of that frame to fill it.
Sequence NewSequence() {
    auto core = std::make_shared<engine::detail::SequenceCore>();
    engine::detail::TweenManager::Get().Add(core);
    return Sequence(core);
}

int Kill(const Object* target, bool complete) {
    return engine::detail::TweenManager::Get().KillTarget(target, complete);
}

int Count() { return engine::detail::TweenManager::Get().Count(); }

void KillAll() { engine::detail::TweenManager::Get().KillAll(); }

}  // namespace engine::tween
