#pragma once
// A fixed grid of `row` x `col` cells for the counted children, in order.
#include "uikit/layout/LayOutBase.h"

class LayOutGrid : public LayOutBase {
    ENGINE_COMPONENT(LayOutGrid)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    int row = 1, col = 1;
    bool childControlHeight = false, childControlWidth = false;
    bool childForceExpandHeight = false, childForceExpandWidth = false;
    bool childScaleHeight = false, childScaleWidth = false;
    engine::Vec2 cellSize{100, 100};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;

    void Start() override;
    // One active child: the grid becomes 1 x 1; then lays out.
    void EnableOnlyOneItem();
    void LayOut() override;
    engine::Vec2 GetItemPostion(engine::GameObject* obj, int r, int c);

    void VisitFields(engine::FieldVisitor& v) override;
};
