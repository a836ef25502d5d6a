#pragma once
// Centres the element between a target and a parent edge, or between two
// targets (`align` picks the axis and side).
#include "uikit/layout/LayOutBase.h"

class LayOutBetween : public LayOutBase {
    ENGINE_COMPONENT(LayOutBetween)
public:
    enum class Type { NONE = 0, PARENT = 1, TARGET = 2, PARENT_SIDE_TARGET = 3 };

    engine::Ref<engine::GameObject> targetMain, target2;
    Type type = Type::NONE;
    engine::Vec2 offset{0, 0};

    void set_type(Type t) { type = t; LayOut(); }
    void set_offset(engine::Vec2 v) { offset = v; LayOut(); }

    void Awake() override { LayOut(); }
    void Start() override { LayOut(); }
    void LayOut() override;

    void VisitFields(engine::FieldVisitor& v) override;
};
