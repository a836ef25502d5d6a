/*
 * Arranges child elements in rows and columns by summing the sizes of the neighbours placed before
 * them. LayOut first rebuilds listItem, then settles the spacing, then asks GetItemPostion for a
 * centre point per child and writes it as the anchored position. RowOf and ColOf turn a list index
 * into a display cell, with row 0 at the bottom and column 0 at the left. Offsets are measured
 * from the middle of the element, so its edges lie at plus and minus half its size.
 */
#include "uikit/layout/HorizontalOrVerticalLayoutBase.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Debuger.h"
#include "uikit/layout/LayOutUtil.h"

using engine::GameObject;
using engine::Vec2;

ENGINE_REGISTER_COMPONENT(HorizontalOrVerticalLayoutBase);

// The size totals and GetItemPostion read this list, so it must be refilled before they are used
// on a changed set of children.
void HorizontalOrVerticalLayoutBase::GetTotalItem() {
    listItem.clear();
    for (GameObject* child : LayOutUtil::main().GetAllChilds(gameObject(), enableHide)) listItem.emplace_back(child);
}

float HorizontalOrVerticalLayoutBase::GetWidthItem(GameObject* obj) const {
    // A controlled width is an equal share of what the gaps leave: width 340, space 10 and 3
    // columns give (340 - 40) / 3 = 100. With col at 0 the child's own width is used, which avoids
    // a division by zero.
    if (childControlWidth && col > 0) return (LayOutUtil::Size(gameObject()).x - space.x * (col + 1)) / col;
    return LayOutUtil::Size(obj).x;
}

float HorizontalOrVerticalLayoutBase::GetHeightItem(GameObject* obj) const {
    if (childControlHeight && row > 0) return (LayOutUtil::Size(gameObject()).y - space.y * (row + 1)) / row;
    return LayOutUtil::Size(obj).y;
}

float HorizontalOrVerticalLayoutBase::GetWidthTotalItem(int end) const {
    int n = static_cast<int>(listItem.size());
    int last = end < 0 ? n - 1 : std::min(end, n - 1);
    float w = 0;
    for (int i = 0; i <= last; ++i) w += GetWidthItem(listItem[i].get());
    // A negative `end` counts the gaps on both outer sides, n + 1 in all; otherwise the gap after
    // child `end` is left out, so `end` 1 adds two gaps.
    return w + space.x * ((end < 0 ? n : end) + 1);
}

float HorizontalOrVerticalLayoutBase::GetHeightTotalItem(int end) const {
    int n = static_cast<int>(listItem.size());
    int last = end < 0 ? n - 1 : std::min(end, n - 1);
    float h = 0;
    for (int i = 0; i <= last; ++i) h += GetHeightItem(listItem[i].get());
    return h + space.y * ((end < 0 ? n : end) + 1);
}

int HorizontalOrVerticalLayoutBase::RowOf(int i) const {
    // The max keeps col 0 from dividing by zero. With row 2 and col 3, index 4 gives b = 1: the
    // bottom row (0) from top to bottom, or row 1 from bottom to top.
    int b = i / std::max(col, 1);
    return dispLayVertical == DispLayVertical::BOTTOM_TO_TOP ? b : row - 1 - b;
}

int HorizontalOrVerticalLayoutBase::ColOf(int i) const {
    int m = i % std::max(col, 1);
    return dispLayHorizontal == DispLayHorizontal::RIGHT_TO_LEFT ? col - 1 - m : m;
}

Vec2 HorizontalOrVerticalLayoutBase::GetItemPostion(GameObject* obj, int r, int c) {
    Vec2 size = LayOutUtil::Size(gameObject());
    float W = size.x, H = size.y;
    float a = GetWidthItem(obj), h = GetHeightItem(obj);
    if (auto* rt = obj ? obj->GetComponent<engine::RectTransform>() : nullptr) {
        if (childControlWidth) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, a);
        if (childControlHeight) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    }
    // With a single column the child's own width is used, so children of different widths are
    // aligned one by one.
    float tw = col == 1 ? a + 2 * space.x : GetWidthTotalItem(-1);
    float th = row == 1 ? h + 2 * space.y : GetHeightTotalItem(-1);
    float sx = childForceExpandWidth ? -W / 2
               : align == Align::RIGHT ? W / 2 - tw
               : align == Align::LEFT  ? -W / 2
                                       : -tw / 2;
    float sy = childForceExpandHeight ? -H / 2
               : align == Align::UP   ? H / 2 - th
               : align == Align::DOWN ? -H / 2
                                      : -th / 2;
    // The children placed before this one on its row (left of it) and in its
    // column (below it), in display order.
    float bx = 0, by = 0;
    for (int i = 0; i < static_cast<int>(listItem.size()); ++i) {
        GameObject* other = listItem[i].get();
        if (other == obj) continue;
        if (RowOf(i) == r && ColOf(i) < c) bx += GetWidthItem(other) + space.x;
        if (ColOf(i) == c && RowOf(i) < r) by += GetHeightItem(other) + space.y;
    }
    // Children 100 and 50 wide in one centred row with space 10 give tw = 180 and sx = -90, so
    // their centres are at -90 + 50 + 10 = -30 and -90 + 110 + 25 + 10 = 55.
    Vec2 pt{sx + bx + a / 2 + space.x, sy + by + h / 2 + space.y};
    Debuger::LogLayOut(engine::Log::Cat("GetItemPostion:w_total=", tw, " W=", W), false);
    Debuger::LogLayOut(engine::Log::Cat("GetItemPostion:h_total=", th, " H=", H), false);
    Debuger::LogLayOut(engine::Log::Cat("GetItemPostion:item_w=", a, " item_h=", h, " r=", r, " c=", c, " pt=", pt.x,
                                        ",", pt.y),
                       false);
    return pt;
}

void HorizontalOrVerticalLayoutBase::LayOut() {
    if (!Enable()) return;
    GetTotalItem();
    Vec2 size = LayOutUtil::Size(gameObject());
    // Leftover width becomes equal gaps: one row of three 100-wide children in 400 gives (400 -
    // 300) / 4 = 25, stored over the configured space. Controlled widths are themselves derived
    // from space, so it is left alone then.
    if (childForceExpandWidth && !childControlWidth) {
        float sum = 0;
        for (auto& it : listItem) sum += LayOutUtil::Size(it.get()).x;
        space.x = (size.x - sum) / (col + 1);
    }
    if (childForceExpandHeight && !childControlHeight) {
        float sum = 0;
        for (auto& it : listItem) sum += LayOutUtil::Size(it.get()).y;
        space.y = (size.y - sum) / (row + 1);
    }
    for (int i = 0; i < static_cast<int>(listItem.size()); ++i) {
        GameObject* child = listItem[i].get();
        auto* rt = child ? child->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        rt->set_anchoredPosition(GetItemPostion(child, RowOf(i), ColOf(i)));
    }
}

void HorizontalOrVerticalLayoutBase::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("childControlHeight", childControlHeight);
    v("childControlWidth", childControlWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childScaleHeight", childScaleHeight);
    v("childScaleWidth", childScaleWidth);
    v("row", row);
    v("col", col);
}
