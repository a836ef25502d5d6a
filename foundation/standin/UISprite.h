#pragma once
// A 2D sprite view of the main world. Until the sprite widget lands it only
// names the object whose sprite renderer shows its picture.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantor::Game {

class UISprite : public engine::Component {
    ENGINE_COMPONENT(UISprite)
public:
    engine::Ref<engine::GameObject> objSp;
    // The renderer of the sprite object (this object when none is named).
    engine::SpriteRenderer* GetSpriteRenderer() const {
        engine::GameObject* go = objSp.get() ? objSp.get() : gameObject();
        return go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
};

}  // namespace Vantor::Game
