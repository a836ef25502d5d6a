#pragma once
// Keeps a tile scene's camera wide enough for the board on every screen: the
// orthographic size is the larger of `orthographicSize` and what shows
// `minWidth` world units across, and the `background` sprite is scaled to
// cover the whole view. Checked when it wakes and whenever the screen changes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class TileCameraFit : public engine::Component {
    ENGINE_COMPONENT(TileCameraFit)
public:
    float orthographicSize = 10;
    float minWidth = 10.8f;
    engine::Ref<engine::GameObject> background;

    void Fit();

    void Awake() override { Fit(); }
    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    int lastW_ = 0, lastH_ = 0;
};
