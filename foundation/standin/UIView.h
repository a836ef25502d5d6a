#pragma once
// The key-driven view base. Until the view kit lands a view only answers the
// scene root's layout and language passes, which do nothing here.
#include "engine/core/Component.h"

class UIView : public engine::Component {
    ENGINE_COMPONENT(UIView)
public:
    virtual void LayOut() {}
    virtual void UpdateLanguage() {}
};
