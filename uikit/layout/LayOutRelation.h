#pragma once
// Puts an element against a side of its parent or beside a target element
// (the side is `align`); with isOutSide the element is centred on that edge.
#include "uikit/layout/LayOutBase.h"

class LayOutRelation : public LayOutBase {
    ENGINE_COMPONENT(LayOutRelation)
public:
    enum class Type { NONE = 0, PARENT = 1, TARGET = 2 };

    engine::Ref<engine::GameObject> target;
    bool isOutSide = false;
    engine::Vec2 offset{0, 0};
    Type type = Type::PARENT;

    void set_offset(engine::Vec2 v) { offset = v; LayOut(); }
    void set_type(Type t) { type = t; LayOut(); }

    void Awake() override { LayOut(); }
    void Start() override { LayOut(); }
    void LayOut() override;

    void VisitFields(engine::FieldVisitor& v) override;

    // Shared with the other placement components: the element's position
    // (local position for sprite elements) and its half size (0 outside).
    static engine::Vec2 ElementPosition(const LayOutBase& ly);
    static void SetElementPosition(const LayOutBase& ly, engine::Vec2 p);
    static engine::Vec2 HalfSize(const LayOutBase& ly, bool isOutSide);
};
