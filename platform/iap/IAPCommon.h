#pragma once
// The purchase receiver on the scene root's object, attached once privacy
// consent is given. The first that wakes becomes `main`; waking makes the
// purchase facade, which sends the purchase source to the Java layer.
#include "engine/core/Component.h"

class IAPCommon : public engine::Component {
    ENGINE_COMPONENT(IAPCommon)
public:
    static IAPCommon* main();
    void Awake() override;
    void OnDestroy() override;
};
