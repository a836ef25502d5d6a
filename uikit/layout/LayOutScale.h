#pragma once
// Scales an element so that its content fits (MIN) or fills (MAX) its parent
// less margins, by one axis (ByX, ByY), to cover the canvas (SCREEN_MAX) or
// as a target's scale (TARGET). Its first pass waits one frame.
#include "engine/core/Routine.h"
#include "uikit/layout/LayOutBase.h"

class LayOutScale : public LayOutBase {
    ENGINE_COMPONENT(LayOutScale)
public:
    enum class Type { MIN = 0, MAX = 1, SCREEN_MAX = 2, TARGET = 3, ByX = 4, ByY = 5 };

    engine::Ref<engine::GameObject> target;
    Type scaleType = Type::MIN;
    float ratio = 1;
    engine::Vec2 offsetMin{0, 0}, offsetMax{0, 0};

    void set_scaleType(Type t) { scaleType = t; LayOut(); }
    void set_offsetMin(engine::Vec2 v) { offsetMin = v; LayOut(); }
    void set_offsetMax(engine::Vec2 v) { offsetMax = v; LayOut(); }

    void Start() override;
    void LayOut() override;
    void UpdateType(Type ty);
    void ScaleObj(engine::GameObject* obj, bool isMaxFit);
    void ScaleObjByTarget(engine::GameObject* obj);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine LayOutNextFrame();
};
