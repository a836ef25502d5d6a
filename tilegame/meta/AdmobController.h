#pragma once
// An empty component kept for scene data that names it.
#include "engine/core/Component.h"

class AdmobController : public engine::Component {
    ENGINE_COMPONENT(AdmobController)
};
