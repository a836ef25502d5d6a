#include "uikit/layout/LayOutUtil.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/standin/AdKitCommon.h"
#include "foundation/standin/VantorSDK.h"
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
    for (GameObject* o = obj ? obj->parent() : nullptr; o; o = o->parent())
        if (auto* c = o->GetComponent<engine::Canvas>()) return c;
    return nullptr;
}

std::vector<GameObject*> LayOutUtil::GetAllChilds(GameObject* parent, bool includeHide) const {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (GameObject* child : parent->children()) {
        if (!includeHide && !child->activeSelf()) continue;
        if (auto* e = child->GetComponent<LayOutElement>(); e && e->ignoreLayout) continue;
        if (auto* e = child->GetComponent<engine::LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

int LayOutUtil::GetChildCount(GameObject* parent, bool includeHide) const {
    return static_cast<int>(GetAllChilds(parent, includeHide).size());
}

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

float LayOutUtil::GetBetweenTwoTargetSize(GameObject* obj1, GameObject* obj2, bool isHeight) const {
    if (!obj1 || !obj2) return 0;
    Vec2 p1 = Position(obj1), p2 = Position(obj2), s1 = Size(obj1), s2 = Size(obj2);
    if (isHeight) {
        bool firstLow = p1.y <= p2.y;
        Vec2 bp = firstLow ? p1 : p2, bs = firstLow ? s1 : s2, tp = firstLow ? p2 : p1, ts = firstLow ? s2 : s1;
        return std::fabs((bp.y + bs.y / 2) - (tp.y - ts.y / 2));
    }
    bool firstLeft = p1.x <= p2.x;
    Vec2 lp = firstLeft ? p1 : p2, ls = firstLeft ? s1 : s2, rp = firstLeft ? p2 : p1, rs = firstLeft ? s2 : s1;
    return std::fabs((lp.x + ls.x / 2) - (rp.x - rs.x / 2));
}

float LayOutUtil::GetBetweenCenterX(GameObject* obj1, GameObject* obj2) const {
    if (!obj1 || !obj2) return 0;
    Vec2 p1 = Position(obj1), p2 = Position(obj2), s1 = Size(obj1), s2 = Size(obj2);
    bool firstLeft = p1.x <= p2.x;
    Vec2 lp = firstLeft ? p1 : p2, ls = firstLeft ? s1 : s2, rp = firstLeft ? p2 : p1, rs = firstLeft ? s2 : s1;
    return ((lp.x + ls.x / 2) + (rp.x - rs.x / 2)) / 2;
}

float LayOutUtil::GetBetweenCenterY(GameObject* obj1, GameObject* obj2) const {
    if (!obj1 || !obj2) return 0;
    Vec2 p1 = Position(obj1), p2 = Position(obj2), s1 = Size(obj1), s2 = Size(obj2);
    bool firstLow = p1.y <= p2.y;
    Vec2 bp = firstLow ? p1 : p2, bs = firstLow ? s1 : s2, tp = firstLow ? p2 : p1, ts = firstLow ? s2 : s1;
    return ((bp.y + bs.y / 2) + (tp.y - ts.y / 2)) / 2;
}

float LayOutUtil::GetBetweenScreenCenter(GameObject* obj, LayOutBase::Align align) const {
    if (!obj) return 0;
    AppSceneBase* root = AppSceneBase::main();
    Vec2 c = root ? root->sizeCanvas : VantorSDK::main().sizeCanvas;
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
