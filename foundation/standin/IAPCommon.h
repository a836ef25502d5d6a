#pragma once
// The purchase receiver on the scene root's object. Until in-app purchase
// lands it receives nothing.
#include "engine/core/Component.h"

class IAPCommon : public engine::Component {
    ENGINE_COMPONENT(IAPCommon)
};
