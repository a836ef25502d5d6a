/*
 * Places an element with a separate rule for each axis: a parent side, a ratio, a target, or a
 * midpoint. LayOutX and LayOutY each read the position, compute their coordinate and write both
 * back through the helpers of LayOutRelation. A rule that lacks its target or parent falls through
 * to writing the position it read. The banner height is added in the vertical step alone.
 */
#include "uikit/layout/LayOutRelation2.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "uikit/layout/LayOutRelation.h"
#include "uikit/layout/LayOutUtil.h"

using engine::Vec2;

ENGINE_REGISTER_COMPONENT(LayOutRelation2);
ENGINE_REGISTER_COMPONENT(LayOutRelationH);
ENGINE_REGISTER_COMPONENT(LayOutRelationV);

void LayOutRelation2::LayOut() {
    if (!Enable()) return;
    // The order matters, as LayOutY starts from the position LayOutX wrote. SAME_POSTION sets both
    // coordinates, so a vertical rule can replace the y that LayOutX took, and an alignY of
    // SAME_POSTION replaces the x.
    LayOutX();
    LayOutY();
}

namespace {

// Accepts null, so a missing parent can be passed straight in.
bool HasRect(engine::GameObject* go) { return go && go->GetComponent<engine::RectTransform>(); }

}  // namespace

void LayOutRelation2::LayOutX() {
    if (!HasRect(gameObject())) return;
    Vec2 pos = LayOutRelation::ElementPosition(*this);
    float x = pos.x, y = pos.y, hw = LayOutRelation::HalfSize(*this, isOutSide).x, ox = offset.x;
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* tx = targetX.get();
    switch (typeX) {
        case Type::PARENT:
            if (!HasRect(parent)) break;
            if (alignX == Align::LEFT) x = hw - LayOutUtil::Size(parent).x / 2 + ox;
            if (alignX == Align::RIGHT) x = LayOutUtil::Size(parent).x / 2 - hw - ox;
            if (alignX == Align::CENTER) x = ox;
            // The ratio counts from the parent's middle: width 400 and ratio 0.25 give x = 100,
            // while 0.5 reaches the right edge. LayOutY uses the same ratio for the height.
            if (alignX == Align::Ratio) x = LayOutUtil::Size(parent).x * ratio + ox;
            break;
        case Type::TARGET: {
            if (!tx) break;
            Vec2 t = LayOutUtil::Position(tx), ts = LayOutUtil::Size(tx);
            // Beside a target the offset widens the gap, whereas against a parent side it moves
            // the element inwards. For CENTER it is simply added.
            if (alignX == Align::LEFT) x = t.x - ts.x / 2 - hw - ox;
            if (alignX == Align::RIGHT) x = t.x + ts.x / 2 + hw + ox;
            if (alignX == Align::CENTER) x = t.x + ox;
            if (alignX == Align::SAME_POSTION) x = t.x, y = t.y;
            break;
        }
        case Type::BETWEEN_SIDE_TARGET:
            // alignX tells the helper which screen side to pair with the target.
            if (tx) x = LayOutUtil::main().GetBetweenScreenCenter(tx, alignX) + ox;
            break;
        case Type::BETWEEN_TWO_TARGET:
            // Both targets must be set; with only one, x stays as read.
            if (tx && targetX2.get()) x = LayOutUtil::main().GetBetweenCenterX(tx, targetX2.get()) + ox;
            break;
        default: break;
    }
    LayOutRelation::SetElementPosition(*this, {x, y});
}

void LayOutRelation2::LayOutY() {
    if (!HasRect(gameObject())) return;
    Vec2 pos = LayOutRelation::ElementPosition(*this);
    float x = pos.x, y = pos.y, hh = LayOutRelation::HalfSize(*this, isOutSide).y, oy = offset.y;
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* ty = targetY.get();
    // Turns true only once a rule has produced y, and decides below whether the banner height is
    // added.
    bool computed = false;
    switch (typeY) {
        case Type::PARENT:
            if (!HasRect(parent)) break;
            // Assumed true for the four handled alignments and taken back by the final else. With
            // parent height 600, hh 50 and offset 20, UP gives 300 - 50 - 20 = 230 and DOWN gives
            // 50 - 300 + 20 = -230.
            computed = true;
            if (alignY == Align::UP) y = LayOutUtil::Size(parent).y / 2 - hh - oy;
            else if (alignY == Align::DOWN) y = hh - LayOutUtil::Size(parent).y / 2 + oy;
            else if (alignY == Align::CENTER) y = oy;
            else if (alignY == Align::Ratio) y = LayOutUtil::Size(parent).y * ratio + oy;
            else computed = false;
            break;
        case Type::TARGET: {
            if (!ty) break;
            Vec2 t = LayOutUtil::Position(ty), ts = LayOutUtil::Size(ty);
            computed = true;
            // Above an 80-high target at y 100, with hh 25 and offset 5, y is 100 + 40 + 25 + 5 =
            // 170.
            if (alignY == Align::UP) y = t.y + ts.y / 2 + hh + oy;
            else if (alignY == Align::DOWN) y = t.y - ts.y / 2 - hh - oy;
            else if (alignY == Align::SAME_POSTION) x = t.x, y = t.y;
            else computed = false;
            break;
        }
        case Type::BETWEEN_SIDE_TARGET:
            // The comma keeps both assignments under the if, so without a target the height is not
            // marked as computed.
            if (ty) y = LayOutUtil::main().GetBetweenScreenCenter(ty, alignY) + oy, computed = true;
            break;
        case Type::BETWEEN_TWO_TARGET:
            if (ty && targetY2.get()) y = LayOutUtil::main().GetBetweenCenterY(ty, targetY2.get()) + oy, computed = true;
            break;
        default: break;
    }
    // Only a computed height gets the banner, so a kept position stays put.
    if (enableOffsetAdBanner && computed) y += AdBannerHeight();
    LayOutRelation::SetElementPosition(*this, {x, y});
}

void LayOutRelation2::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("target", target);
    v("targetX", targetX);
    v("targetX2", targetX2);
    v("targetY", targetY);
    v("targetY2", targetY2);
    v("isOutSide", isOutSide);
    v("offset", offset);
    v("ratio", ratio);
    v("typeX", typeX);
    v("typeY", typeY);
}
