/*
 * Places an element at a midpoint computed by LayOutUtil, moving it along one axis only. The type
 * chooses whether the midpoint lies between targetMain and a parent side or between two targets,
 * and align chooses the axis. The coordinate that is not computed is read from the element and
 * written back as it was.
 */
#include "uikit/layout/LayOutBetween.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "uikit/layout/LayOutUtil.h"

ENGINE_REGISTER_COMPONENT(LayOutBetween);

namespace {

const char* AlignName(LayOutBase::Align a) {
    // Indexed by the enum's value, so the order must follow Align and the bound of 13 must grow
    // with it.
    static const char* names[] = {"UP",         "DOWN",      "LEFT",     "RIGHT",        "CENTER",
                                  "UP_LEFT",    "UP_RIGHT",  "DOWN_LEFT", "DOWN_RIGHT", "Horizontal",
                                  "Vertical",   "SAME_POSTION", "Ratio"};
    int i = static_cast<int>(a);
    return i >= 0 && i < 13 ? names[i] : "?";
}

}  // namespace

void LayOutBetween::LayOut() {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    engine::GameObject* t = targetMain.get();
    if (!Enable() || !t || !rt) return;
    engine::Vec2 p = rt->anchoredPosition();
    float x = p.x, y = p.y;
    const LayOutUtil& util = LayOutUtil::main();
    // Both parent types take the same path. Other align values, such as CENTER, match neither test
    // and keep the position.
    if (type == Type::PARENT || type == Type::PARENT_SIDE_TARGET) {
        if (align == Align::LEFT || align == Align::RIGHT) x = util.GetBetweenParentCenter(t, align, false) + offset.x;
        if (align == Align::UP || align == Align::DOWN) y = util.GetBetweenParentCenter(t, align, true) + offset.y;
    } else if (type == Type::TARGET && target2.get()) {
        // The offset is added to a fresh midpoint, not to the old position, so repeated passes do
        // not drift.
        if (align == Align::Horizontal) x = util.GetBetweenCenterX(t, target2.get()) + offset.x;
        if (align == Align::Vertical) y = util.GetBetweenCenterY(t, target2.get()) + offset.y;
    }
    engine::Log::Debug(engine::Log::Cat("LayOutBetween x=", x, " y=", y, " align=", AlignName(align)));
    rt->set_anchoredPosition({x, y});
}

void LayOutBetween::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("targetMain", targetMain);
    v("target2", target2);
    v("type", type);
    v("offset", offset);
}
