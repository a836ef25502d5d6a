#pragma once
// A plain record holding one view.
#include "engine/core/Object.h"

class UIView;

class UITransform {
public:
    engine::Ref<UIView> ui;
};
