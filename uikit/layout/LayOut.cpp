/*
 * Spreads a list of objects over equal cells of a rectangle, filling column by column within a row
 * and starting at the rectangle's x and y corner. LayOutItem pairs list indexes with cells, takes
 * the cell centre from GetItemPostion and may scale sprites to fit. Null entries still use up
 * their cell, and items beyond row * col are not moved.
 */
#include "uikit/layout/LayOut.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

void LayOut::ReplaceItem(int idx, engine::GameObject* obj) {
    if (idx >= 0 && idx < count()) listItem[idx] = obj;
}

engine::GameObject* LayOut::GetItem(int idx) const {
    if (idx < 0 || idx >= count()) return nullptr;
    return listItem[idx].get();
}

void LayOut::DestroyAllItem() {
    for (auto& it : listItem)
        if (engine::GameObject* go = it.get()) engine::Destroy(go);
    listItem.clear();
}

// With rect.x -100, width 200 and 4 columns, a cell is 50 wide and column 1 is centred at -100 +
// 50 + 25 = -25. Row 0 has the lowest y.
engine::Vec2 LayOut::GetItemPostion(int i_row, int j_col) const {
    float cw = col > 0 ? rect.width / col : 0, ch = row > 0 ? rect.height / row : 0;
    return {rect.x + cw * j_col + cw / 2, rect.y + ch * i_row + ch / 2};
}

void LayOut::LayOutItem() {
    if (listItem.empty() || row <= 0 || col <= 0) return;
    float cw = rect.width / col, ch = rect.height / row;
    int idx = 0;
    for (int i = 0; i < row; ++i)
        for (int j = 0; j < col; ++j, ++idx) {
            engine::GameObject* go = GetItem(idx);
            if (!go) continue;
            engine::Vec2 pt = GetItemPostion(i, j);
            if (auto* rt = go->GetComponent<engine::RectTransform>())
                rt->set_anchoredPosition(pt);
            else
                go->set_localPosition({pt.x, pt.y, go->localPosition().z});
            auto* sr = isAutoFitSize ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
            engine::Rect local = sr ? sr->localRect() : engine::Rect{};
            if (local.width > 0 && local.height > 0) {
                // The smaller ratio keeps the proportions and fits both sides: a 100 x 50 sprite
                // in a 50 x 50 cell gets min(0.5, 1) = 0.5 at itemScaleRatio 1.
                float k = std::min(cw * itemScaleRatio / local.width, ch * itemScaleRatio / local.height);
                go->set_localScale({k, k, go->localScale().z});
            }
        }
}
