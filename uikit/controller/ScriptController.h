#pragma once
// Sits on every controller's root object so that scene code can find the
// controller of a root.
#include "engine/core/Component.h"

class UIViewController;

class ScriptController : public engine::Component {
    ENGINE_COMPONENT(ScriptController)
public:
    UIViewController* controller = nullptr;
    void Init() {}
};
