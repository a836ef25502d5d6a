#pragma once
// Makes a scene object that shows a sprite.
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class SpriteUtil {
public:
    // A new object with a sprite renderer, given the sprite and the parent
    // when they are not null.
    static engine::GameObject* CreateSpriteObj(const std::string& name, engine::GameObject* parent = nullptr,
                                               std::shared_ptr<engine::Sprite> sprite = nullptr);
};
