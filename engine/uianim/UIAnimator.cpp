/*
 * Plays animation descriptions as one tween per enabled part, plus a separate timeline that
 * carries the callbacks. Play stops what runs under the same kind, resets the properties that kind
 * needs reset, then lets Move, Rotate, Scale and Fade work out their end values and build the
 * tweens. Each tween and timeline is recorded in one shared registry by rectangle and kind, which
 * is how a later stop or count finds it. The registry holds weak handles, so it keeps no tween
 * alive.
 */
#include "engine/uianim/UIAnimator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/uianim/UIAnimSettings.h"

namespace engine::uianim {
namespace {

using CoreRef = std::weak_ptr<engine::detail::TweenCore>;

// The running animations of each kind, by rectangle. Handles are weak: an
// entry whose tweens are all gone is dropped on a later sweep.
struct Entry {
    Ref<RectTransform> rect;
    // Indexed by the number of the AnimationType, 0 to 3; a new kind needs a larger array.
    std::array<std::vector<CoreRef>, 4> kinds;
};

class Registry {
public:
    static Registry& Get() {
        static Registry r;
        return r;
    }
    void Add(RectTransform* rect, AnimationType type, const std::shared_ptr<engine::detail::TweenCore>& core) {
        if (!core) return;
        Entry& e = entries_[rect->id()];
        // The weak reference lets Sweep notice a destroyed rectangle, which the id in the key
        // cannot show.
        e.rect = rect;
        auto& list = e.kinds[static_cast<int>(type)];
        // Dropping finished tweens on each add keeps the list short for a rectangle that plays
        // again and again.
        Prune(list);
        list.push_back(core);
        // Every 256th add walks the whole map, which also clears entries of rectangles that never
        // play again.
        if (++adds_ % 256 == 0) Sweep();
    }
    int Stop(RectTransform* rect, AnimationType type) {
        auto it = entries_.find(rect->id());
        if (it == entries_.end()) return 0;
        // Moved out first: a kill may run user code that plays again.
        std::vector<CoreRef> list = std::move(it->second.kinds[static_cast<int>(type)]);
        // Tweens added by user code during the kills go into this emptied list, so this stop does
        // not touch them.
        it->second.kinds[static_cast<int>(type)].clear();
        int n = 0;
        // Each handle is checked just before its kill, since an earlier kill may have ended it;
        // `n` counts only those killed here.
        for (auto& w : list)
            if (auto c = w.lock(); c && c->active()) {
                c->Kill(false);
                ++n;
            }
        return n;
    }
    int Count(RectTransform* rect, AnimationType type) {
        auto it = entries_.find(rect->id());
        if (it == entries_.end()) return 0;
        auto& list = it->second.kinds[static_cast<int>(type)];
        // Finished tweens are removed first, so the size is the number still active.
        Prune(list);
        return static_cast<int>(list.size());
    }

private:
    static void Prune(std::vector<CoreRef>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const CoreRef& w) {
                                      auto c = w.lock();
                                      return !c || !c->active();
                                  }),
                   list.end());
    }
    void Sweep() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            bool empty = true;
            for (auto& list : it->second.kinds) {
                Prune(list);
                empty = empty && list.empty();
            }
            // `erase` returns the next entry, so the iterator moves on only when nothing was
            // erased.
            if (empty || !it->second.rect) it = entries_.erase(it);
            else ++it;
        }
    }
    std::unordered_map<uint64_t, Entry> entries_;
    long long adds_ = 0;
};

// Callers test `enabled` first, so a disabled part logs nothing even without a rectangle.
bool Usable(RectTransform* rect, const char* what) {
    if (rect && rect->alive()) return true;
    Log::Error(std::string("UIAnimator::") + what + (rect ? ": the rectangle is destroyed" : ": no rectangle"));
    return false;
}

// `t` is not clamped, so an ease that overshoots passes the end value: from 0 to 10 at 1.1 gives
// 11.
Vec3 LerpV(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
float LerpF(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Negative, infinite and NaN times become 0 before they reach the tween library.
float Seconds(float s) { return s > 0 && std::isfinite(s) ? s : 0; }

// A tween of progress 0..1 handed to `write` with the rectangle, linked to
// the rectangle and registered under `type`.
template <typename Write>
Tween Progress(RectTransform* rect, const PartTiming& p, AnimationType type, float duration, Write write) {
    // The tween's callback holds a weak reference and skips the write once the rectangle is gone.
    Ref<RectTransform> ref(rect);
    Tween t = tween::Value(0, 1, duration, [ref, write](float u) {
        if (RectTransform* r = ref.get()) write(r, u);
    });
    t.SetEase(p.ease).SetDelay(Seconds(p.startDelay)).SetLink(rect).SetUpdate(UIAnimSettings::ignoreTimeScale);
    Registry::Get().Add(rect, type, t.Core());
    return t;
}

// From `a` to `b` as Show and Hide play it, or as a state (there and maybe back).
template <typename T, typename Set>
Tween Between(RectTransform* rect, const PartTiming& p, AnimationType type, T a, T b, Set set) {
    auto lerp = [](T x, T y, float u) {
        if constexpr (std::is_same_v<T, float>) return LerpF(x, y, u);
        else return LerpV(x, y, u);
    };
    float duration = Seconds(p.duration);
    // There and back fits into the same total time: a duration of 0.6 becomes two loops of 0.3,
    // the second one reversed, so the end still agrees with totalDuration.
    bool back = type == AnimationType::State && p.returnToStart;
    // Written now and not at the tween's first step, so the element does not show its old value
    // during the start delay.
    if (type != AnimationType::State) set(rect, a);
    Tween t = Progress(rect, p, type, back ? duration / 2 : duration,
                       [a, b, set, lerp](RectTransform* r, float u) { set(r, lerp(a, b, u)); });
    if (back) t.SetLoops(2, LoopType::Yoyo);
    return t;
}

template <typename Get, typename Set>
Tween PunchOf(RectTransform* rect, const PartTiming& p, Vec3 punch, Get get, Set set) {
    Tween t = tween::Punch<Vec3>(
        Ref<Object>(rect), [rect, get] { return get(rect); }, [rect, set](Vec3 v) { set(rect, v); }, punch,
        Seconds(p.duration), p.vibrato, p.elasticity);
    t.SetEase(p.ease).SetDelay(Seconds(p.startDelay)).SetUpdate(UIAnimSettings::ignoreTimeScale);
    Registry::Get().Add(rect, AnimationType::Punch, t.Core());
    return t;
}

void SetPos(RectTransform* r, Vec3 v) { r->set_anchoredPosition3D(v); }
Vec3 GetPos(RectTransform* r) { return r->anchoredPosition3D(); }
void SetRot(RectTransform* r, Vec3 v) { r->gameObject()->set_localEulerAngles(v); }
Vec3 GetRot(RectTransform* r) { return r->gameObject()->localEulerAngles(); }
void SetScale(RectTransform* r, Vec3 v) { r->gameObject()->set_localScale(v); }
Vec3 GetScale(RectTransform* r) { return r->gameObject()->localScale(); }

}  // namespace

// Works out how far the element's box must shift in the parent's space to clear the chosen edge,
// and adds that shift to the anchored start position. Without a parent or a screen rectangle, an
// edge anchor falls back to the start position; the offset is added in every case.
Vec3 UIAnimator::ResolvePosition(RectTransform* rect, const MovePoint& point, Vec3 startPosition) {
    Vec3 base = startPosition;
    GameObject* go = rect ? rect->gameObject() : nullptr;
    GameObject* parent = go ? go->parent() : nullptr;
    if (point.anchor != MoveAnchor::StartPosition && parent) {
        // The search begins at the parent, so a Canvas on the element itself is not considered.
        Canvas* canvas = parent->GetComponentInParent<Canvas>();
        Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        RectTransform* screen = root ? RectTransform::Of(root->gameObject()) : rect->parentRectTransform();
        if (screen) {
            // The screen's box in the parent's space.
            Rect sr = screen->rect();
            // Takes points from the screen's local space to world space and on into the parent's
            // local space.
            Mat4 m = parent->worldToLocal() * screen->gameObject()->localToWorld();
            // The infinite starting values make the first corner set all four bounds. All corners
            // are tried because a rotated or mirrored parent can change which one is outermost.
            float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
            for (Vec3 c : {Vec3{sr.x, sr.y, 0}, Vec3{sr.x + sr.width, sr.y, 0}, Vec3{sr.x, sr.y + sr.height, 0},
                           Vec3{sr.x + sr.width, sr.y + sr.height, 0}}) {
                Vec3 q = m.MultiplyPoint(c);
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            }
            // The element's box at its start position.
            Vec3 local = go->localPosition() + (startPosition - rect->anchoredPosition3D());
            Rect r = rect->rect();
            float left = local.x + r.x, right = left + r.width, bottom = local.y + r.y, top = bottom + r.height;
            switch (point.anchor) {
                // Example: screen from -960 to 960, element 200 wide with a centred pivot, local
                // and anchored x both 100. Its right side is at 200, the shift is -960 - 200 =
                // -1160 and the new x is -1060, so the box spans -1160 to -960 and touches the
                // edge from outside.
                case MoveAnchor::LeftEdge: base.x += x0 - right; break;
                case MoveAnchor::RightEdge: base.x += x1 - left; break;
                case MoveAnchor::TopEdge: base.y += y1 - bottom; break;
                case MoveAnchor::BottomEdge: base.y += y0 - top; break;
                default: break;
            }
        }
    }
    return base + point.offset;
}

Tween UIAnimator::Move(RectTransform* rect, const MovePart& part, AnimationType type, Vec3 start) {
    if (!part.enabled || !Usable(rect, "Move")) return {};
    // A punch uses only the offset of `to`; its anchor and the whole of `from` are ignored.
    if (type == AnimationType::Punch) return PunchOf(rect, part, part.to.offset, GetPos, SetPos);
    Vec3 to = ResolvePosition(rect, part.to, start);
    Vec3 from = type == AnimationType::State ? start : ResolvePosition(rect, part.from, start);
    return Between(rect, part, type, from, to, SetPos);
}

Tween UIAnimator::Rotate(RectTransform* rect, const RotatePart& part, AnimationType type, Vec3 start) {
    if (!part.enabled || !Usable(rect, "Rotate")) return {};
    if (type == AnimationType::Punch) return PunchOf(rect, part, part.to, GetRot, SetRot);
    // Angles are added: a start z of 10 with a `from` z of 90 begins at 100.
    Vec3 from = type == AnimationType::State ? start : start + part.from;
    return Between(rect, part, type, from, start + part.to, SetRot);
}

Tween UIAnimator::Scale(RectTransform* rect, const ScalePart& part, AnimationType type, Vec3 start) {
    if (!part.enabled || !Usable(rect, "Scale")) return {};
    if (type == AnimationType::Punch) return PunchOf(rect, part, part.to, GetScale, SetScale);
    // Factors multiply per axis: a start scale of 2 with a `from` of 0.5 begins at 1.
    Vec3 from = type == AnimationType::State ? start : Mul(start, part.from);
    return Between(rect, part, type, from, Mul(start, part.to), SetScale);
}

Tween UIAnimator::Fade(RectTransform* rect, const FadePart& part, AnimationType type, float start) {
    if (!part.enabled || type == AnimationType::Punch || !Usable(rect, "Fade")) return {};
    // The group must exist before the tween is made, because Between may write the first alpha at
    // once.
    CanvasGroup* group = UIAnimBase::GroupOf(rect->gameObject(), true);
    Ref<CanvasGroup> g(group);
    // The setter ignores the rectangle and goes through a weak reference, so a group removed
    // during the fade just ends the writes.
    auto set = [g](RectTransform*, float a) {
        if (CanvasGroup* cg = g.get()) cg->alpha = a;
    };
    // With a recorded alpha of 0.8, a fade from 0 to 1 runs from 0 to 0.8.
    float from = type == AnimationType::State ? start : start * part.from;
    return Between(rect, part, type, from, start * part.to, set);
}

Sequence UIAnimator::Play(UIAnimBase* target, const UIAnimation& anim, AnimationType type, Callback onStart,
                          Callback onComplete) {
    if (!target || !target->alive()) {
        Log::Error("UIAnimator::Play: no target");
        return {};
    }
    RectTransform* rect = target->rectTransform();
    // Comes before the check for enabled parts, so playing an empty description still stops the
    // running animation of this kind.
    StopAnimations(rect, type);
    if (!anim.enabled()) return {};
    const StartValues& s = target->startValues();
    switch (type) {
        case AnimationType::Show:
        case AnimationType::Hide:
            // A stopped animation leaves its properties midway, so parts this one does not drive
            // are put back here. The enabled ones get their `from` value in Between.
            if (!anim.move.enabled) target->ResetPosition();
            if (!anim.rotate.enabled) target->ResetRotation();
            if (!anim.scale.enabled) target->ResetScale();
            if (!anim.fade.enabled) target->ResetAlpha();
            break;
        case AnimationType::Punch:
            // PunchOf reads the element's current value, not the recorded one, so a punch that
            // interrupts another must first return to the start or it would shake around a
            // displaced value.
            if (anim.move.enabled) target->ResetPosition();
            if (anim.rotate.enabled) target->ResetRotation();
            if (anim.scale.enabled) target->ResetScale();
            break;
        // Nothing is reset: properties of disabled parts stay as they are.
        case AnimationType::State: break;
    }
    // The returned handles are not needed here, since the registry can reach these tweens for a
    // later stop.
    Move(rect, anim.move, type, s.position);
    Rotate(rect, anim.rotate, type, s.rotation);
    Scale(rect, anim.scale, type, s.scale);
    Fade(rect, anim.fade, type, s.alpha);

    Sequence events = tween::NewSequence();
    // The timeline holds no tweens, only time. Move with delay 0.2 and duration 0.5 plus fade with
    // delay 0 and duration 0.3 makes it 0.7 long, with `onStart` at 0 and `onComplete` at 0.7.
    events.AppendInterval(anim.totalDuration());
    if (onStart) events.InsertCallback(anim.startDelay(), std::move(onStart));
    if (onComplete) events.OnComplete(std::move(onComplete));
    events.SetLink(rect).SetUpdate(UIAnimSettings::ignoreTimeScale);
    // Registered under the same kind, so stopping the tweens drops the pending callbacks too. It
    // also counts as one: a show with move and fade adds three to RunningCount.
    Registry::Get().Add(rect, type, events.Core());
    return events;
}

int UIAnimator::StopAnimations(RectTransform* rect, AnimationType type) {
    // Unlike the part methods, a missing or destroyed rectangle is no error here; there is simply
    // nothing to stop.
    if (!rect || !rect->alive()) return 0;
    return Registry::Get().Stop(rect, type);
}

int UIAnimator::RunningCount(RectTransform* rect, AnimationType type) {
    if (!rect || !rect->alive()) return 0;
    return Registry::Get().Count(rect, type);
}

}  // namespace engine::uianim
