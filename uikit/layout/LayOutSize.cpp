/*
 * Computes a width and a height from the chosen types and applies them to the element's
 * RectTransform. LayOut runs UpdateSize, which asks AxisSize for each axis, takes off margins and
 * banner, optionally squares the result and writes the difference to sizeDelta. Lengths come from
 * LayOutUtil, and both axes are measured before either is written, which is why some types need a
 * second pass.
 */
#include "uikit/layout/LayOutSize.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "uikit/layout/LayOutUtil.h"

using engine::Vec2;

ENGINE_REGISTER_COMPONENT(LayOutSize);
ENGINE_REGISTER_COMPONENT(LayOutSizeH);
ENGINE_REGISTER_COMPONENT(LayOutSizeV);

// Writes whichever value width() currently reads, so the one for the other orientation keeps its
// setting.
void LayOutSize::set_width(float w) {
    (IsUseLandscape() ? widthH : width_) = w;
    LayOut();
}

void LayOutSize::set_height(float h) {
    (IsUseLandscape() ? heightH : height_) = h;
    LayOut();
}

void LayOutSize::LayOut() {
    if (!Enable()) return;
    UpdateSize();
    // An axis that copies the other one reads the size from before the pass. With typeX
    // MATCH_HEIGHT and a height going from 100 to 300, the first pass gives a width of 100 and the
    // second 300, before margins.
    if (typeX == Type::MATCH_HEIGHT || typeY == Type::MATCH_WIDTH) UpdateSize();
}

// Each case either returns a length or breaks out to the end, where computed turns false and
// current is handed back. Types without a case, such as CONTENT and Texture, keep the current size
// too.
float LayOutSize::AxisSize(Type type, bool isHeight, float current, Vec2 parent, bool& computed) const {
    float ratio = isHeight ? ratioH : ratioW;
    float p = isHeight ? parent.y : parent.x;
    Vec2 cur = LayOutUtil::Size(gameObject());
    computed = true;
    switch (type) {
        case Type::PARENT:
        case Type::MATCH_PARENT: return p * ratio;
        case Type::TARGET:
        case Type::MATCH_TARGET: {
            engine::GameObject* t = target.get();
            if (!t) break;
            float v = (isHeight ? LayOutUtil::Size(t).y : LayOutUtil::Size(t).x) * ratio;
            if (!isHeight) {
                engine::Log::Debug(engine::Log::Cat("ScoreBg w = ", v, " name=", gameObject()->name()));
                if (gameObject()->name() == "ScoreBg") engine::Log::Debug(engine::Log::Cat("ScoreBg w = ", v));
            }
            return v;
        }
        case Type::PARENT_MIN:
        // Both axes can use the same parent side, each with its own ratio: in an 800 x 600 parent,
        // a ratioW of 0.5 gives a width of 300.
        case Type::MATCH_PARENT_MIN: return std::min(parent.x, parent.y) * ratio;
        case Type::PARENT_MAX:
        case Type::MATCH_PARENT_MAX: return std::max(parent.x, parent.y) * ratio;
        case Type::MATCH_WIDTH:
            // Copying the width makes sense for the height only; on the width axis this type keeps
            // the current size.
            if (isHeight) return cur.x;
            break;
        case Type::MATCH_HEIGHT:
            if (!isHeight) return cur.y;
            break;
        case Type::BETWEEN_SIDE_TARGET: {
            // A side counts only on its own axis: LEFT and RIGHT give widths, UP and DOWN heights.
            // SideType's numbers must stay in step with the cases of GetBetweenSideAndTargetSize,
            // which receives them as an int.
            bool side = isHeight ? (sideType == SideType::UP || sideType == SideType::DOWN)
                                 : (sideType == SideType::LEFT || sideType == SideType::RIGHT);
            if (!side || !target.get()) break;
            return LayOutUtil::main().GetBetweenSideAndTargetSize(target.get(), static_cast<int>(sideType)) * ratio;
        }
        case Type::BETWEEN_TWO_TARGET:
            if (!target.get() || !target2.get()) break;
            return LayOutUtil::main().GetBetweenTwoTargetSize(target.get(), target2.get(), isHeight);
        case Type::MATCH_VALUE:
        case Type::Value: return isHeight ? height() : width();
        case Type::MATCH_VALUE_Canvas:
        case Type::Value_Canvas: {
            Vec2 v = CanvasToElement({width(), height()});
            return isHeight ? v.y : v.x;
        }
        case Type::ChildAll: {
            // The true argument counts inactive children as well, so hiding a child does not
            // shrink the element.
            if (!isHeight) return LayOutUtil::main().GetAllChildsWidth(gameObject(), true) * ratio;
            float h = LayOutUtil::main().GetAllChildsHeight(gameObject(), true) * ratio;
            engine::Log::Debug(engine::Log::Cat("GetAllChildsHeight h=", h, " ratioH=", ratioH));
            return h;
        }
        default: break;
    }
    computed = false;
    return current;
}

void LayOutSize::UpdateSize() {
    engine::RectTransform* rt = rectTransform();
    engine::GameObject* parent = gameObject()->parent();
    auto* prt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Both the element and its parent need a RectTransform; otherwise nothing changes.
    if (!rt || !prt) return;
    Vec2 p = prt->size(), cur = rt->size();
    // Serves the log only and has no effect on the size.
    if (gameObject()->name() == "Board") {
        AppSceneBase* root = AppSceneBase::main();
        engine::Camera* cam = root ? root->mainCamera.get() : nullptr;
        Vec2 world = cam ? Common::GetWorldSize(*cam) : Vec2{0, 0};
        engine::Log::Debug(engine::Log::Cat("Board w_parent = ", p.x, " h_parent=", p.y, " cam=", world.x, ",", world.y));
    }
    bool cx = false, cy = false;
    float w = AxisSize(typeX, false, cur.x, p, cx);
    float h = AxisSize(typeY, true, cur.y, p, cy);
    Vec2 omin = offsetMin(), omax = offsetMax();
    if (cx) w -= omin.x + omax.x;
    if (cy) {
        h -= omin.y + omax.y;
        if (enableOffsetAdBanner) h -= AdBannerHeight();
    }
    // Squares the element after the margins are off, so even an axis whose type kept its size can
    // change: 300 x 200 becomes 200 x 200 with MIN and 300 x 300 with MAX.
    if (typeWidthHeightScale == TypeWidthHeightScale::MIN) w = h = std::min(w, h);
    if (typeWidthHeightScale == TypeWidthHeightScale::MAX) w = h = std::max(w, h);
    // Adds the change instead of the size itself, because sizeDelta differs from the size when
    // anchors are stretched. With a size of 700 and a sizeDelta of -100, a wanted 600 gives -200.
    rt->set_sizeDelta(rt->sizeDelta() + Vec2{w - cur.x, h - cur.y});
}

void LayOutSize::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("ratioW", ratioW);
    v("ratioH", ratioH);
    v("target", target);
    v("target2", target2);
    v("widthH", widthH);
    v("heightH", heightH);
    v("sideType", sideType);
    v("width", width_);
    v("height", height_);
    v("offsetMin", offsetMin_);
    v("offsetMax", offsetMax_);
    v("typeX", typeX);
    v("typeY", typeY);
    v("typeWidthHeightScale", typeWidthHeightScale);
}
