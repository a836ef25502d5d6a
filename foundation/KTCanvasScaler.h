#pragma once
// Chooses the canvas scaler's match by the screen's aspect on the first
// frame: height (1) when width / height is above 9:16, else width (0).
#include "engine/core/Component.h"

namespace engine {
class CanvasScaler;
}

class KTCanvasScaler : public engine::Component {
    ENGINE_COMPONENT(KTCanvasScaler)
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void Awake() override;
    void Start() override;
};
