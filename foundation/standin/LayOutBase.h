#pragma once
// The layout components' base. Until the layout kit lands a layout component
// only answers the scene root's layout pass, which does nothing here.
#include "engine/core/Component.h"

class LayOutBase : public engine::Component {
    ENGINE_COMPONENT(LayOutBase)
public:
    virtual void LayOut() {}
};
