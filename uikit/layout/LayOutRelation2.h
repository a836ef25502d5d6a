#pragma once
// Places an element along x and y separately: against a parent side, beside
// a target, centred between a target and the canvas edge, or between two
// targets (the sides are alignX and alignY).
#include "uikit/layout/LayOutBase.h"

class LayOutRelation2 : public LayOutBase {
    ENGINE_COMPONENT(LayOutRelation2)
public:
    enum class Type { NONE = 0, PARENT = 1, TARGET = 2, BETWEEN_SIDE_TARGET = 3, BETWEEN_TWO_TARGET = 4 };

    engine::Ref<engine::GameObject> target, targetX, targetX2, targetY, targetY2;
    bool isOutSide = false;
    engine::Vec2 offset{0, 0};
    float ratio = 0;
    Type typeX = Type::PARENT, typeY = Type::PARENT;

    void set_offset(engine::Vec2 v) { offset = v; LayOut(); }
    void set_typeX(Type t) { typeX = t; LayOut(); }

    void Awake() override { LayOut(); }
    void Start() override { LayOut(); }
    void LayOut() override;
    void LayOutX();
    void LayOutY();

    void VisitFields(engine::FieldVisitor& v) override;
};

// Landscape only.
class LayOutRelationH : public LayOutRelation2 {
    ENGINE_COMPONENT(LayOutRelationH)
public:
    void Awake() override {
        isOnlyForLandscape = true;
        LayOut();
    }
};

// Portrait only.
class LayOutRelationV : public LayOutRelation2 {
    ENGINE_COMPONENT(LayOutRelationV)
public:
    void Awake() override {
        isOnlyForPortrait = true;
        LayOut();
    }
};
