#pragma once
// A sprite in place of the system pointer: the system pointer is hidden while
// this component is enabled and its object follows the pointer's world
// position (main camera), shifted by (+0.4, -0.4), at z = 0. Its sprite is
// kept on the scene's last sorting layer, over everything else.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class MouseCustom : public engine::Component {
    ENGINE_COMPONENT(MouseCustom)
public:
    engine::Ref<engine::SpriteRenderer> mouse;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};
