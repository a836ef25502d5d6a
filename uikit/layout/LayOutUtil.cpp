/*
 * Reads rectangles and returns lengths or midpoints, changing no element. The edge sums take an
 * anchored position as the element's centre, measured from the middle of its parent, so an edge
 * lies half a size away from it. Elements compared with each other therefore need the same parent
 * and origin. Child sums go through GetAllChilds, which decides who counts, and sums for two
 * targets go through Facing. The shared instance holds no data.
 */
#include "uikit/layout/LayOutUtil.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "platform/ads/AdKitCommon.h"
#include "tilegame/meta/VantorSDK.h"
#include "uikit/layout/LayOutElement.h"
#include "uikit/view/UIVantor.h"

using engine::GameObject;
using engine::Vec2;

LayOutUtil& LayOutUtil::main() {
    static LayOutUtil instance;
    return instance;
}

Vec2 LayOutUtil::Position(GameObject* obj) {
    auto* rt = obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition() : Vec2{0, 0};
}

Vec2 LayOutUtil::Size(GameObject* obj) {
    auto* rt = obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->size() : Vec2{0, 0};
}

Vec2 LayOutUtil::ParentSize(GameObject* obj) { return Size(obj ? obj->parent() : nullptr); }

engine::Canvas* LayOutUtil::GetParentCanvas(GameObject* obj) const {
    // Starts at the parent and climbs to the root; null means no canvas was found on the way.
    for (GameObject* o = obj ? obj->parent() : nullptr; o; o = o->parent())
        if (auto* c = o->GetComponent<engine::Canvas>()) return c;
    return nullptr;
}

std::vector<GameObject*> LayOutUtil::GetAllChilds(GameObject* parent, bool includeHide) const {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (GameObject* child : parent->children()) {
        // Looks at the child's own active flag, so an inactive ancestor does not exclude it.
        if (!includeHide && !child->activeSelf()) continue;
        // Either kind of layout element can take a child out, and one ignoreLayout is enough.
        if (auto* e = child->GetComponent<LayOutElement>(); e && e->ignoreLayout) continue;
        if (auto* e = child->GetComponent<engine::LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

int LayOutUtil::GetChildCount(GameObject* parent, bool includeHide) const {
    return static_cast<int>(GetAllChilds(parent, includeHide).size());
}

// A plain sum of the children's bounds, with no spacing between them; no counted children gives 0.
float LayOutUtil::GetAllChildsWidth(GameObject* parent, bool includeHide) const {
    float w = 0;
    for (GameObject* child : GetAllChilds(parent, includeHide)) w += UIVantor::GetBoundSizeOfElement(child).x;
    return w;
}

float LayOutUtil::GetAllChildsHeight(GameObject* parent, bool includeHide) const {
    auto children = GetAllChilds(parent, includeHide);
    float h = 0;
    for (GameObject* child : children) {
        float y = UIVantor::GetBoundSizeOfElement(child).y;
        h += y;
        engine::Log::Debug(engine::Log::Cat("GetAllChildsHeight size.y=", y, " count=", children.size(), " ret=", h));
    }
    return h;
}

// Measures from a parent side to the target's edge on that same side. In a parent 800 wide, a
// target at x 100 and 200 wide has edges at 0 and 200, so case 0 gives 400 and case 1 gives 200.
float LayOutUtil::GetBetweenSideAndTargetSize(GameObject* obj, int sideType) const {
    if (!obj) return 0;
    Vec2 p = ParentSize(obj), pos = Position(obj), s = Size(obj);
    switch (sideType) {
        case 0: return std::fabs(-p.x / 2 - (pos.x - s.x / 2));
        case 1: return std::fabs(p.x / 2 - (pos.x + s.x / 2));
        case 2: return std::fabs(p.y / 2 - (pos.y + s.y / 2));
        case 3: return std::fabs(-p.y / 2 - (pos.y - s.y / 2));
        default: return 0;
    }
}

namespace {

// Two elements along one axis: the near edge of the lower (or left) one and
// the far edge of the other, facing each other.
struct FacingEdges {
    // Positions on the axis, not lengths; lowEnd exceeds highStart when the two elements overlap.
    float lowEnd, highStart;
};

// Callers check both objects for null first, since a missing one would measure as a zero-size
// element at 0.
FacingEdges Facing(GameObject* obj1, GameObject* obj2, bool isY) {
    auto along = [isY](Vec2 v) { return isY ? v.y : v.x; };
    float p1 = along(LayOutUtil::Position(obj1)), p2 = along(LayOutUtil::Position(obj2));
    float s1 = along(LayOutUtil::Size(obj1)), s2 = along(LayOutUtil::Size(obj2));
    // Sizes must swap along with positions, or each edge would use the other element's size.
    // Positions 300 and -100 with sizes 100 and 200 give edges 0 and 250, in either argument
    // order.
    if (p1 > p2) std::swap(p1, p2), std::swap(s1, s2);
    return {p1 + s1 / 2, p2 - s2 / 2};
}

}  // namespace

float LayOutUtil::GetBetweenTwoTargetSize(GameObject* obj1, GameObject* obj2, bool isHeight) const {
    if (!obj1 || !obj2) return 0;
    FacingEdges e = Facing(obj1, obj2, isHeight);
    // For the edges 0 and 250 this is 250. Overlapping elements give the depth of the overlap, not
    // a negative number.
    return std::fabs(e.lowEnd - e.highStart);
}

float LayOutUtil::GetBetweenCenterX(GameObject* obj1, GameObject* obj2) const {
    if (!obj1 || !obj2) return 0;
    FacingEdges e = Facing(obj1, obj2, false);
    // The middle of the gap, not of the two positions: edges 0 and 250 give 125.
    return (e.lowEnd + e.highStart) / 2;
}

float LayOutUtil::GetBetweenCenterY(GameObject* obj1, GameObject* obj2) const {
    if (!obj1 || !obj2) return 0;
    FacingEdges e = Facing(obj1, obj2, true);
    return (e.lowEnd + e.highStart) / 2;
}

// Halves the sum of the target's edge and the canvas edge on the same side. With UP, a target at y
// 100 and 100 high has its top at 150; on a canvas 800 high the edge is at 400, giving 275.
float LayOutUtil::GetBetweenScreenCenter(GameObject* obj, LayOutBase::Align align) const {
    if (!obj) return 0;
    AppSceneBase* root = AppSceneBase::main();
    Vec2 c = root ? root->sizeCanvas : VantorSDK::sizeCanvas();
    Vec2 p = Position(obj), s = Size(obj);
    using A = LayOutBase::Align;
    switch (align) {
        case A::UP: return (p.y + s.y / 2 + c.y / 2) / 2;
        case A::DOWN: return (p.y - s.y / 2 - c.y / 2) / 2;
        case A::LEFT: return (p.x - s.x / 2 - c.x / 2) / 2;
        case A::RIGHT: return (p.x + s.x / 2 + c.x / 2) / 2;
        default: return 0;
    }
}

float LayOutUtil::GetBetweenParentCenter(GameObject* obj, LayOutBase::Align align, bool enableOffsetAdBanner) const {
    if (!obj) return 0;
    Vec2 pp = ParentSize(obj), p = Position(obj), s = Size(obj);
    // Used by DOWN alone, where it raises the parent's lower edge. With a parent 800 high, a
    // banner of 100 and a target bottom at -50, the result is (-50 - 400 + 100) / 2 = -175, midway
    // between -50 and -300.
    float b = enableOffsetAdBanner ? AdKitCommon::main().heightAdCanvas : 0;
    using A = LayOutBase::Align;
    switch (align) {
        case A::UP: return (p.y + s.y / 2 + pp.y / 2) / 2;
        case A::DOWN: return (p.y - s.y / 2 - pp.y / 2 + b) / 2;
        case A::LEFT: return (p.x - s.x / 2 - pp.x / 2) / 2;
        case A::RIGHT: return (p.x + s.x / 2 + pp.x / 2) / 2;
        default: return 0;
    }
}
