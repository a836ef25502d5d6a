/*
 * Adapts the getters and setters of UI components to property tweens on packed values. Each
 * shortcut passes a pair of lambdas without captures to Property, which checks the component,
 * binds it into the pair, makes it the tween's target and calls MakeProperty. The bound lambdas
 * hold a raw pointer, so they depend on the rule that a tween stops calling them once its target
 * is destroyed.
 */
#include "engine/tween/UITweens.h"

#include "engine/core/Log.h"

namespace engine::tween {
namespace {

// The null test has to come first, because alive() is called through the pointer. `what` is the
// shortcut's name for the log line.
bool Usable(const Object* c, const char* what) {
    if (c && c->alive()) return true;
    Log::Error(std::string("tween::") + what + (c ? ": the component is destroyed" : ": no component"));
    return false;
}

// A property tween of `c` through plain getter and setter lambdas.
template <typename T, typename C, typename G, typename S>
Tween Property(C* c, G get, S set, T to, float duration, const char* what) {
    if (!Usable(c, what)) return {};
    // `to` is packed by the same T as the getter's result, so start and end have equal component
    // counts: two floats for a Vec2, four for a Color.
    return internal::MakeProperty(
        Ref<Object>(c), [c, get] { return TweenPack<T>::Pack(get(c)); },
        [c, set](const TweenValue& v) { set(c, TweenPack<T>::Unpack(v)); }, TweenPack<T>::Pack(to), duration, what);
}

}  // namespace

Tween AnchorPos(RectTransform* rect, Vec2 to, float duration) {
    return Property<Vec2>(
        rect, [](RectTransform* r) { return r->anchoredPosition(); },
        [](RectTransform* r, Vec2 v) { r->set_anchoredPosition(v); }, to, duration, "AnchorPos");
}

// The setter reads the current y at each step and writes it back. A rectangle at (10, 5) tweened
// to x 30 keeps y at 5, unless other code moves it meanwhile, and that movement is then preserved.
Tween AnchorPosX(RectTransform* rect, float to, float duration) {
    return Property<float>(
        rect, [](RectTransform* r) { return r->anchoredPosition().x; },
        [](RectTransform* r, float x) { r->set_anchoredPosition({x, r->anchoredPosition().y}); }, to, duration,
        "AnchorPosX");
}

// Reads x afresh in the same way, so it can run beside AnchorPosX on one rectangle with its own
// duration and ease.
Tween AnchorPosY(RectTransform* rect, float to, float duration) {
    return Property<float>(
        rect, [](RectTransform* r) { return r->anchoredPosition().y; },
        [](RectTransform* r, float y) { r->set_anchoredPosition({r->anchoredPosition().x, y}); }, to, duration,
        "AnchorPosY");
}

Tween AnchorPos3D(RectTransform* rect, Vec3 to, float duration) {
    return Property<Vec3>(
        rect, [](RectTransform* r) { return r->anchoredPosition3D(); },
        [](RectTransform* r, Vec3 v) { r->set_anchoredPosition3D(v); }, to, duration, "AnchorPos3D");
}

Tween FillAmount(Image* image, float to, float duration) {
    return Property<float>(
        image, [](Image* i) { return i->fillAmount(); }, [](Image* i, float f) { i->set_fillAmount(f); }, to,
        duration, "FillAmount");
}

// Alpha is part of the value written, so with a Fade running on the same graphic the tween
// advanced later in the frame decides the alpha.
Tween ColorTo(Graphic* graphic, Color to, float duration) {
    return Property<Color>(
        graphic, [](Graphic* g) { return g->color; }, [](Graphic* g, Color c) { g->color = c; }, to, duration,
        "ColorTo");
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
    return Property<float>(
        graphic, [](Graphic* g) { return g->alpha(); }, [](Graphic* g, float a) { g->set_alpha(a); }, alpha,
        duration, "Fade");
}

// Writes just the group's own field; the colours stored in the graphics below it stay as they are.
Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return Property<float>(
        group, [](CanvasGroup* g) { return g->alpha; }, [](CanvasGroup* g, float a) { g->alpha = a; }, alpha,
        duration, "Fade");
}

Tween SliderValue(Slider* slider, float to, float duration) {
    return Property<float>(
        slider, [](Slider* s) { return s->value(); }, [](Slider* s, float v) { s->set_value(v); }, to, duration,
        "SliderValue");
}

}  // namespace engine::tween
