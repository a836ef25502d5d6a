/*
 * Forwards the two settings that only property tweens have; the dynamic_cast makes the call do
 * nothing on another kind of core.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/PropertyTween.h"

namespace engine {

Tween& Tween::SetRelative(bool on) {
    return With([&](detail::TweenCore& c) {
        if (auto* p = dynamic_cast<detail::PropertyTween*>(&c)) p->SetRelative(on);
    });
}

Tween& Tween::From(bool relative) {
    return With([&](detail::TweenCore& c) {
        if (auto* p = dynamic_cast<detail::PropertyTween*>(&c)) p->From(relative);
    });
}

}  // namespace engine
