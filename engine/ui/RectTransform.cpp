/*
 * Places a rectangle from anchors, pivot, size delta and an anchored position measured from a
 * point in the parent's rectangle. The object's local position can also be moved directly, so the
 * anchored position is a cache: Capture derives it again when the local position or parent has
 * changed, and Apply writes it back. A change of shape moves the reference points of the children
 * too, so the subtree is captured under the old layout, the fields are altered, and the subtree is
 * applied under the new one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpV(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
float& At(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
}  // namespace

// Adds the component when it is missing, so the result is null only if the object is.
RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    if (auto* p = parentRectTransform()) return p->rect();
    return {};
}

// The anchors take a share of the parent and sizeDelta_ is added: a parent 800 wide with anchors
// 0.25 and 0.75 and a delta of 10 gives 410.
Vec2 RectTransform::size() const {
    Rect p = parentRect();
    return Mul({p.width, p.height}, anchorMax_ - anchorMin_) + sizeDelta_;
}

// The local origin sits at the pivot, so a width of 410 with pivot 0.5 starts at x -205.
Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point anchored_ is measured from, in the parent's local space. In a parent spanning -400 to
// 400 with anchors 0 and 1, a pivot of 0.25 gives -200.
Vec2 RectTransform::AnchorReference() const {
    Rect p = parentRect();
    Vec2 pmin{p.x, p.y}, psize{p.width, p.height};
    Vec2 amin = pmin + Mul(psize, anchorMin_);
    Vec2 amax = pmin + Mul(psize, anchorMax_);
    return LerpV(amin, amax, pivot_);
}

void RectTransform::Capture() const {
    GameObject* go = gameObject();
    if (!go) return;
    Vec3 lp = go->localPosition();
    // Nothing to do while x, y and the parent are as last recorded; z plays no part in anchoring.
    if (synced_ && lp.x == syncLocal_.x && lp.y == syncLocal_.y && go->parent() == syncParent_) return;
    anchored_ = lp.xy() - AnchorReference();
    syncLocal_ = lp;
    syncParent_ = go->parent();
    synced_ = true;
}

void RectTransform::Apply() {
    GameObject* go = gameObject();
    if (!go) return;
    Vec3 lp = go->localPosition();
    Vec2 ref = AnchorReference();
    lp.x = ref.x + anchored_.x;
    lp.y = ref.y + anchored_.y;
    go->set_localPosition(lp);
    syncLocal_ = lp;
    syncParent_ = go->parent();
    synced_ = true;
}

// Also descends through objects without a RectTransform, since there may be some further down.
void RectTransform::CaptureTree(GameObject* go) {
    for (int i = 0; i < go->childCount(); ++i) {
        GameObject* ch = go->child(i);
        if (auto* rt = ch->GetComponent<RectTransform>()) rt->Capture();
        CaptureTree(ch);
    }
}

void RectTransform::ApplyTree(GameObject* go) {
    for (int i = 0; i < go->childCount(); ++i) {
        GameObject* ch = go->child(i);
        if (auto* rt = ch->GetComponent<RectTransform>()) rt->Apply();
        ApplyTree(ch);
    }
}

// Runs an edit of the layout fields between capture and apply. Capturing afterwards would measure
// old positions against new anchors and lose the anchored positions. The object itself is applied
// before its children. Without an object only the fields change.
template <typename F>
void RectTransform::Change(F&& f) {
    GameObject* go = gameObject();
    if (!go) {
        f();
        return;
    }
    Capture();
    CaptureTree(go);
    f();
    Apply();
    ApplyTree(go);
}

Vec2 RectTransform::anchoredPosition() const {
    Capture();
    return anchored_;
}

Vec3 RectTransform::anchoredPosition3D() const {
    Vec2 a = anchoredPosition();
    return {a.x, a.y, gameObject() ? gameObject()->localPosition().z : 0};
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::set_anchorMin(Vec2 v) {
    Change([&] { anchorMin_ = v; });
}
void RectTransform::set_anchorMax(Vec2 v) {
    Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::set_pivot(Vec2 v) {
    Change([&] { pivot_ = v; });
}
void RectTransform::set_sizeDelta(Vec2 v) {
    Change([&] { sizeDelta_ = v; });
}

// The rectangle's size and pivot stay the same, so the children keep their local positions and
// need no pass.
void RectTransform::set_anchoredPosition(Vec2 v) {
    Capture();
    anchored_ = v;
    Apply();
}

void RectTransform::set_anchoredPosition3D(Vec3 v) {
    set_anchoredPosition(v.xy());
    if (GameObject* go = gameObject()) {
        Vec3 lp = go->localPosition();
        lp.z = v.z;
        go->set_localPosition(lp);
        syncLocal_ = lp;
    }
}

// Moves the lower left corner and keeps the upper right. With size delta 100, pivot 0.5 and
// anchored 0 the minimum is -50; setting -30 gives off 20, size 80 and anchored 10, and the
// maximum stays 50.
void RectTransform::set_offsetMin(Vec2 v) {
    Change([&] {
        Vec2 off = v - (anchored_ - Mul(sizeDelta_, pivot_));
        sizeDelta_ = sizeDelta_ - off;
        anchored_ = anchored_ + Mul(off, Vec2{1, 1} - pivot_);
    });
}

// The mirror case: the lower left corner stays, so the anchored position moves by the pivot's
// share of the growth.
void RectTransform::set_offsetMax(Vec2 v) {
    Change([&] {
        Vec2 off = v - (anchored_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_));
        sizeDelta_ = sizeDelta_ + off;
        anchored_ = anchored_ + Mul(off, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    int i = static_cast<int>(axis);
    Rect p = parentRect();
    Vec2 psize{p.width, p.height};
    // Takes off what the anchors already contribute: for a size of 500 in a parent 800 wide with
    // anchors 0.25 and 0.75, the delta is 100.
    Change([&] { At(sizeDelta_, i) = s - At(psize, i) * (At(anchorMax_, i) - At(anchorMin_, i)); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Change([&] {
        // Both anchors go to the chosen edge, so the delta is the full size. The other axis is
        // left alone.
        At(anchorMin_, i) = At(anchorMax_, i) = end ? 1.f : 0.f;
        At(sizeDelta_, i) = s;
        // For the right edge with inset 10, size 100 and pivot 0.5 this is -60, which puts the
        // rectangle's own right edge 10 inside the parent's.
        At(anchored_, i) = end ? -inset - s * (1 - At(pivot_, i)) : inset + s * At(pivot_, i);
    });
}

// Runs from the lower left corner to the upper left, upper right and lower right.
void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    if (!gameObject()) return;
    Mat4 m = gameObject()->localToWorld();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

// Here the position is given and the anchored position follows from it, the reverse of Change. The
// children are captured first, while the old size still holds.
void RectTransform::SetRootRect(Vec2 s, Vec3 localPosition, Vec3 localScale) {
    GameObject* go = gameObject();
    if (!go) return;
    CaptureTree(go);
    anchorMin_ = anchorMax_ = {0, 0};
    sizeDelta_ = s;
    go->set_localPosition(localPosition);
    go->set_localScale(localScale);
    // Forces the capture even if the new position equals the recorded one, because the reference
    // point may have moved with the anchors.
    synced_ = false;
    Capture();
    ApplyTree(go);
}

void RectTransform::VisitFields(FieldVisitor& v) {
    // Values are read into copies and stored in one Change, so the children are captured once
    // against the old layout and never see a half-loaded one.
    Vec2 amin = anchorMin_, amax = anchorMax_, piv = pivot_, sd = sizeDelta_, ap = anchoredPosition();
    v("anchorMin", amin);
    v("anchorMax", amax);
    v("pivot", piv);
    v("sizeDelta", sd);
    v("anchoredPosition", ap);
    if (!v.reading()) return;
    Change([&] {
        anchorMin_ = amin;
        anchorMax_ = amax;
        pivot_ = piv;
        sizeDelta_ = sd;
        anchored_ = ap;
    });
    // Templates may give the margins instead of the size.
    if (v.node().is_object() && v.node().contains("offsetMin")) {
        // Each setter holds the opposite corner still, so giving both margins fixes the size: with
        // minimum 10 and maximum -10 the size delta ends at -20.
        Vec2 o = offsetMin();
        v("offsetMin", o);
        set_offsetMin(o);
    }
    if (v.node().is_object() && v.node().contains("offsetMax")) {
        Vec2 o = offsetMax();
        v("offsetMax", o);
        set_offsetMax(o);
    }
}

}  // namespace engine
