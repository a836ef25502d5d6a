/*
 * Implements the parts of a component that involve the engine: switching it on and off, calling
 * methods by name, timed calls and routines. Named methods and messages live in maps on the
 * component, while timed calls and routines are handed to Engine together with the component's
 * pointer. A timed call passes the method's name rather than the function.
 */
#include "engine/core/Component.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {

Component::~Component() = default;

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is stored even when no callback may run; a component that has not woken or sits in
    // an inactive object gets none here.
    if (!alive() || !gameObject_ || !gameObject_->activeInHierarchy() || !awakened_) return;
    if (on && !enableCalled_) {
        // Set before the callback, so that an OnEnable which disables the component again gets its
        // OnDisable at once.
        enableCalled_ = true;
        OnEnable();
        // OnEnable may have destroyed the component.
        if (alive()) Engine::Get().QueueStart(this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) { methods_[name] = std::move(fn); }

void Component::RegisterMessage(const std::string& name, std::function<void(const std::string&)> fn) {
    messages_[name] = std::move(fn);
}

bool Component::CallMethod(const std::string& name) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        Log::Error(Log::Cat(TypeName(), ": no method named ", Log::Quote(name)));
        return false;
    }
    auto fn = it->second;  // the call may re-register
    fn();
    return true;
}

bool Component::CallMessage(const std::string& name, const std::string& arg) {
    auto it = messages_.find(name);
    // Unlike CallMethod, an unknown message is not logged; the caller learns of it only from the
    // result.
    if (it == messages_.end()) return false;
    auto fn = it->second;
    fn(arg);
    return true;
}

void Component::Invoke(const std::string& name, float delay) {
    if (!HasMethod(name)) {
        Log::Error(Log::Cat(TypeName(), ": Invoke of unknown method ", Log::Quote(name)));
        return;
    }
    if (!std::isfinite(delay)) {
        Log::Error(Log::Cat(TypeName(), ": Invoke needs a finite delay for ", name));
        return;
    }
    // The -1 takes the place of the rate, which InvokeRepeating requires to be above 0, so the two
    // kinds stay distinct.
    Engine::Get().AddTimedCall(this, name, delay, -1);
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
    if (!HasMethod(name)) {
        Log::Error(Log::Cat(TypeName(), ": InvokeRepeating of unknown method ", Log::Quote(name)));
        return;
    }
    if (!(rate > 0) || !std::isfinite(rate) || !std::isfinite(delay)) {
        Log::Error(Log::Cat(TypeName(), ": InvokeRepeating needs a finite delay and a rate above 0 for ", name));
        return;
    }
    Engine::Get().AddTimedCall(this, name, delay, rate);
}

void Component::CancelInvoke(const std::string& name) { Engine::Get().CancelTimedCalls(this, &name); }
void Component::CancelInvoke() { Engine::Get().CancelTimedCalls(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Get().HasTimedCall(this, &name); }
bool Component::IsInvoking() const { return Engine::Get().HasTimedCall(this, nullptr); }

Ref<Object> Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (!alive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error(Log::Cat("StartRoutine refused: ", gameObject_ ? gameObject_->name() : std::string("?"),
                            " is inactive"));
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    auto h = routine.Release();
    // Promise, state and owner are linked before AddRoutine takes over, because the routine runs
    // at once up to its first wait.
    h.promise().state = state.get();
    state->handle = h;
    state->owner = this;
    return Engine::Get().AddRoutine(std::move(state));
}

void Component::StopRoutine(const Ref<Object>& handle) {
    // The null test matters: StopAllRoutines passes a null pointer to mean every routine of the
    // component, so an empty handle must not reach the engine.
    if (auto* o = handle.get()) Engine::Get().StopRoutines(this, o);
}

void Component::StopAllRoutines() { Engine::Get().StopRoutines(this, nullptr); }

void Routine::promise_type::unhandled_exception() {
    try {
        // The coroutine calls this from inside a catch handler, so a bare throw raises the same
        // exception again to learn its type. Both handlers swallow it after logging, so it does
        // not reach whoever resumed the routine.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine threw: ") + e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
}

}  // namespace engine
