/*
 * Places the counted children in a fixed grid, working out their centres by cell number instead of
 * by summing neighbours. LayOut turns the child's index into a row and column, with row 0 at the
 * bottom, and GetItemPostion turns those into a point measured from the element's middle.
 * GetItemPostion also resizes controlled children and may overwrite space, so it is more than a
 * query.
 */
#include "uikit/layout/LayOutGrid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Debuger.h"
#include "uikit/layout/LayOutUtil.h"

using engine::GameObject;
using engine::Vec2;

ENGINE_REGISTER_COMPONENT(LayOutGrid);

void LayOutGrid::Start() {
    EnableOnlyOneItem();
    LayOut();
}

void LayOutGrid::EnableOnlyOneItem() {
    // Only active children count here, even with enableHide set. The 1 x 1 size replaces the
    // configured row and col and stays when more children appear later.
    if (LayOutUtil::main().GetChildCount(gameObject(), false) == 1) row = col = 1;
    LayOut();
}

void LayOutGrid::LayOut() {
    if (!Enable()) return;
    int cols = std::max(col, 1);
    int i = 0;
    for (GameObject* child : LayOutUtil::main().GetAllChilds(gameObject(), enableHide)) {
        int c = i % cols, r = i / cols;
        // With row 2 and 3 columns, index 4 starts as r = 1, c = 1; from top to bottom r becomes 2
        // - 1 - 1 = 0, the bottom row.
        if (dispLayVertical == DispLayVertical::TOP_TO_BOTTOM) r = row - 1 - r;
        if (dispLayHorizontal == DispLayHorizontal::RIGHT_TO_LEFT) c = cols - 1 - c;
        Vec2 pt = GetItemPostion(child, r, c);
        Debuger::LogLayOut(engine::Log::Cat("GetItemPostion:idx=", i, " r=", r, " c=", c, " pt=", pt.x, ",", pt.y));
        if (auto* rt = child->GetComponent<engine::RectTransform>()) rt->set_anchoredPosition(pt);
        ++i;
    }
}

Vec2 LayOutGrid::GetItemPostion(GameObject* obj, int r, int c) {
    Vec2 size = LayOutUtil::Size(gameObject());
    float W = size.x, H = size.y;
    int cols = std::max(col, 1), rows = std::max(row, 1);
    if (IsSprite()) Debuger::LogLayOut(engine::Log::Cat("LayOutGrid GetItemPostion w=", W, " h=", H));
    auto* rt = obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
    // This child's size stands for every cell of the grid, so columns and rows line up only when
    // the children share one size or the group controls it.
    float a = LayOutUtil::Size(obj).x, b = LayOutUtil::Size(obj).y;
    if (childControlWidth) {
        a = (W - space.x * (cols + 1)) / cols;
        if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, a);
    }
    if (childControlHeight) {
        b = (H - space.y * (rows + 1)) / rows;
        if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, b);
    }
    // In a width of 400, three 100-wide columns leave gaps of (400 - 300) / 4 = 25. If the width
    // is controlled as well, a was derived from space and this yields the same space again.
    if (childForceExpandWidth) space.x = (W - a * cols) / (cols + 1);
    if (childForceExpandHeight) space.y = (H - b * rows) / (rows + 1);
    float g = a * cols + space.x * (cols + 1), e = b * rows + space.y * (rows + 1);
    float sx = childForceExpandWidth ? -W / 2
               : align == Align::RIGHT  ? W / 2 - g
               : align == Align::LEFT   ? -W / 2
               : align == Align::CENTER ? -g / 2
                                        : 0;
    float sy = childForceExpandHeight ? -H / 2
               : align == Align::UP     ? H / 2 - e
               : align == Align::DOWN   ? -H / 2
               : align == Align::CENTER ? -e / 2
                                        : 0;
    // Continuing those numbers, sx is -200 and the centres fall at -200 + 50 + 25 = -125, then 0,
    // then 125.
    return {sx + a * c + a / 2 + space.x * (c + 1), sy + b * r + b / 2 + space.y * (r + 1)};
}

void LayOutGrid::VisitFields(engine::FieldVisitor& v) {
    LayOutBase::VisitFields(v);
    v("row", row);
    v("col", col);
    v("childControlHeight", childControlHeight);
    v("childControlWidth", childControlWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childScaleHeight", childScaleHeight);
    v("childScaleWidth", childScaleWidth);
    v("cellSize", cellSize);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
}
