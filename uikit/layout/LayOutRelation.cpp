/*
 * Positions an element against its parent's sides or beside a target, and offers the position and
 * size helpers that other placement components use. LayOut reads the current position, replaces
 * the coordinates that align and type call for, adds the banner height where due and writes the
 * result. Coordinates with no matching rule keep their value. The arithmetic takes the parent's
 * middle as the origin, with y growing upwards.
 */
#include "uikit/layout/LayOutRelation.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "uikit/layout/LayOutUtil.h"

using engine::Vec2;

ENGINE_REGISTER_COMPONENT(LayOutRelation);

Vec2 LayOutRelation::ElementPosition(const LayOutBase& ly) {
    engine::GameObject* go = ly.gameObject();
    if (ly.IsSprite()) return {go->localPosition().x, go->localPosition().y};
    return LayOutUtil::Position(go);
}

void LayOutRelation::SetElementPosition(const LayOutBase& ly, Vec2 p) {
    engine::GameObject* go = ly.gameObject();
    if (ly.IsSprite()) {
        // Keeps z, so moving a sprite does not change its depth.
        go->set_localPosition({p.x, p.y, go->localPosition().z});
        return;
    }
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->set_anchoredPosition(p);
}

Vec2 LayOutRelation::HalfSize(const LayOutBase& ly, bool isOutSide) {
    // A zero half size puts the element's centre, not its border, on the edge it is aligned to.
    if (isOutSide) return {0, 0};
    engine::GameObject* go = ly.gameObject();
    Vec2 s = LayOutUtil::Size(go);
    engine::Vec3 k = go->localScale();
    // The element's own scale counts: a 200 x 100 element at scale 0.5 gives 50 and 25.
    return {s.x * k.x / 2, s.y * k.y / 2};
}

void LayOutRelation::LayOut() {
    if (!Enable() || !gameObject()->GetComponent<engine::RectTransform>()) return;
    Vec2 pos = ElementPosition(*this);
    float x = pos.x, y = pos.y;
    Vec2 half = HalfSize(*this, isOutSide);
    float hw = half.x, hh = half.y, ox = offset.x, oy = offset.y;
    // Corner values set one vertical and one horizontal flag, so both coordinates are computed; a
    // plain side sets one and leaves the other axis alone.
    bool up = align == Align::UP || align == Align::UP_LEFT || align == Align::UP_RIGHT;
    bool down = align == Align::DOWN || align == Align::DOWN_LEFT || align == Align::DOWN_RIGHT;
    bool left = align == Align::LEFT || align == Align::UP_LEFT || align == Align::DOWN_LEFT;
    bool right = align == Align::RIGHT || align == Align::UP_RIGHT || align == Align::DOWN_RIGHT;
    engine::GameObject* parent = gameObject()->parent();
    if (type == Type::PARENT && parent && parent->GetComponent<engine::RectTransform>()) {
        Vec2 p = LayOutUtil::Size(parent);
        // A positive offset moves the element inwards from the parent's side. With parent width
        // 400, element width 100 and offset 10, LEFT gives 50 - 200 + 10 = -140 and RIGHT gives
        // 200 - 50 - 10 = 140.
        if (up) y = p.y / 2 - hh - oy;
        if (down) y = hh - p.y / 2 + oy;
        if (left) x = hw - p.x / 2 + ox;
        if (right) x = p.x / 2 - hw - ox;
    } else if (type == Type::TARGET && target.get()) {
        Vec2 t = LayOutUtil::Position(target.get()), ts = LayOutUtil::Size(target.get());
        // Here a positive offset moves it away from the target: RIGHT of a 200-wide target at x 0,
        // with hw 50 and offset 10, gives 0 + 100 + 50 + 10 = 160.
        if (left) x = t.x - ts.x / 2 - hw - ox;
        if (right) x = t.x + ts.x / 2 + hw + ox;
        if (up) y = t.y + ts.y / 2 + hh + oy;
        if (down) y = t.y - ts.y / 2 - hh - oy;
        // The target's point is taken as it is, without the offset.
        if (align == Align::SAME_POSTION) x = t.x, y = t.y;
    }
    // The banner is added only to a height this pass computed, so a kept
    // position does not climb on every pass.
    bool yComputed = (type == Type::PARENT && parent && parent->GetComponent<engine::RectTransform>() && (up || down)) ||
                     (type == Type::TARGET && target.get() && (up || down || align == Align::SAME_POSTION));
    if (enableOffsetAdBanner && yComputed) y += AdBannerHeight();
    SetElementPosition(*this, {x, y});
}

void LayOutRelation::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("target", target);
    v("isOutSide", isOutSide);
    v("offset", offset);
    v("type", type);
}
