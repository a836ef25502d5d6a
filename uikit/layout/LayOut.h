#pragma once
// A plain grid: places a list of objects in the cells of a rectangle, row by
// row. Inside layout components the name LayOut is their member function;
// name this class as ::LayOut there.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class LayOut {
public:
    int row = 0, col = 0;
    engine::Rect rect;
    bool isAutoFitSize = false;
    float itemScaleRatio = 1;
    std::vector<engine::Ref<engine::GameObject>> listItem;

    int count() const { return static_cast<int>(listItem.size()); }
    void AddItem(engine::GameObject* obj) { listItem.emplace_back(obj); }
    // Nothing for an index outside the list.
    void ReplaceItem(int idx, engine::GameObject* obj);
    // Null past the end.
    engine::GameObject* GetItem(int idx) const;
    void Clear() { listItem.clear(); }
    void DestroyAllItem();
    engine::Vec2 GetItemPostion(int i_row, int j_col) const;
    void LayOutItem();
};
