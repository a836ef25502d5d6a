#pragma once
// Measuring functions of the layout components. Positions are anchored
// positions and sizes rectangle sizes; a missing element measures 0.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/layout/LayOutBase.h"

namespace engine {
class Canvas;
}

class LayOutUtil {
public:
    static LayOutUtil& main();

    // The nearest canvas above obj (a canvas on obj itself not counted).
    engine::Canvas* GetParentCanvas(engine::GameObject* obj) const;
    // The direct children, without inactive ones unless includeHide and
    // without ignored ones.
    std::vector<engine::GameObject*> GetAllChilds(engine::GameObject* parent, bool includeHide) const;
    int GetChildCount(engine::GameObject* parent, bool includeHide) const;
    float GetAllChildsWidth(engine::GameObject* parent, bool includeHide) const;
    float GetAllChildsHeight(engine::GameObject* parent, bool includeHide) const;
    float GetBetweenSideAndTargetSize(engine::GameObject* obj, int sideType) const;
    float GetBetweenTwoTargetSize(engine::GameObject* obj1, engine::GameObject* obj2, bool isHeight) const;
    float GetBetweenCenterX(engine::GameObject* obj1, engine::GameObject* obj2) const;
    float GetBetweenCenterY(engine::GameObject* obj1, engine::GameObject* obj2) const;
    float GetBetweenScreenCenter(engine::GameObject* obj, LayOutBase::Align align) const;
    float GetBetweenParentCenter(engine::GameObject* obj, LayOutBase::Align align, bool enableOffsetAdBanner) const;

    // An element's anchored position and rectangle size (zero without one).
    static engine::Vec2 Position(engine::GameObject* obj);
    static engine::Vec2 Size(engine::GameObject* obj);
    static engine::Vec2 ParentSize(engine::GameObject* obj);
};
