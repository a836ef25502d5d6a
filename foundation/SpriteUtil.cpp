/*
 * Creates the object under its parent first and then adds the renderer; with a null sprite the
 * renderer keeps its own default.
 */
#include "foundation/SpriteUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

engine::GameObject* SpriteUtil::CreateSpriteObj(const std::string& name, engine::GameObject* parent,
                                                std::shared_ptr<engine::Sprite> sprite) {
    auto* obj = engine::GameObject::Create(name, parent);
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    if (sprite) sr->sprite = std::move(sprite);
    return obj;
}
