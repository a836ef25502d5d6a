#pragma once
// Photographs one object: it and its descendants move for a moment to the
// photo layer, a camera that sees only that layer frames the union of their
// sprite boxes, and its picture (500 x 500, 24-bit) is answered and written
// as "Screenshot.png" to the data folder.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
class Texture;
}  // namespace engine

class PhotoTool : public engine::Component {
    ENGINE_COMPONENT(PhotoTool)
public:
    static constexpr int kPhotoLayer = 30;  // "PhotoLayer"
    static constexpr int kSize = 500;
    static PhotoTool* instance();

    engine::Vec3 pMax, pMin, center;

    std::shared_ptr<engine::Texture> TakePhotoTexture2D(engine::GameObject* obj);
    std::shared_ptr<engine::Sprite> TakePhotoSprite(engine::GameObject* obj);

    void Awake() override;
};
