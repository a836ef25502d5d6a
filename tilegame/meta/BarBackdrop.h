#pragma once
// Keeps the play scene's bar backdrop (a world-space canvas with the sliced
// bar picture) under the bar: each frame it moves its object to world
// (0, y of the bar anchor), where the board places its bar, and draws its
// canvas just above the board's own bar background, on that one's sorting
// layer (the board lifts it over the tutorial's shade).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class BarBackdrop : public engine::Component {
    ENGINE_COMPONENT(BarBackdrop)
public:
    engine::Ref<engine::GameObject> anchor;

    void Follow();
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void VisitFields(engine::FieldVisitor& v) override;
};
