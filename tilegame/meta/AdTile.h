#pragma once
// One tile of the tap-three board (AdMode): a picture of its kind and a
// selection frame shown when it is pressed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics2d/MouseHandler2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class AdTile : public engine::Component, public engine::MouseHandler2D {
    ENGINE_COMPONENT(AdTile)
public:
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::GameObject> boder;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    int type = 0;

    // Sets the kind and its picture (entry `type` of spriteList).
    void InIt(int kind);
    void UnSelected();
    void ChangeIcon(std::shared_ptr<engine::Sprite> sprite);

    void OnMouseDown() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
