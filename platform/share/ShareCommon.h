#pragma once
// The share receiver on the scene root's object; the first that wakes is
// `main`. It has no behaviour of its own.
#include "engine/core/Component.h"

class ShareCommon : public engine::Component {
    ENGINE_COMPONENT(ShareCommon)
public:
    static ShareCommon* main();
    void Awake() override;
    void OnDestroy() override;
};
