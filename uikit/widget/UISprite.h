#pragma once
// A picture by key shown by a 2D sprite renderer on a child object, for views
// in the 2D world. The rectangle is the picture's size in world units; the
// sprite object is scaled to fill the rectangle.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "uikit/view/UIView.h"

namespace Vantor::Game {

class UISprite : public UIView {
    ENGINE_COMPONENT(UISprite)
public:
    engine::Ref<engine::GameObject> objSp;
    bool isCache = true;

    const std::string& imageKey() const { return imageKey_; }
    void set_imageKey(const std::string& key);

    // The renderer of the sprite object (this object when none is named).
    engine::SpriteRenderer* GetSpriteRenderer() const;

    void UpdateImageByKey(const std::string& key) override;
    void UpdateImage(const std::string& pic, const std::string& key);

    void LayOut() override;
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::string imageKey_;
};

}  // namespace Vantor::Game
