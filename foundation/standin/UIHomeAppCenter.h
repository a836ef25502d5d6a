#pragma once
// The home's promotion strip of the maker's other apps. Until it lands there
// is no template of key "UIHomeAppCenter", so a home loads none; the view
// only lays out.
#include "uikit/view/UIView.h"

class UIHomeAppCenter : public UIView {
    ENGINE_COMPONENT(UIHomeAppCenter)
};
