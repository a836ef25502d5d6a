#include "tools/debug/MouseCustom.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Input;

ENGINE_REGISTER_COMPONENT(MouseCustom);

void MouseCustom::Start() { mouse = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void MouseCustom::OnEnable() { Input::SetCursorVisible(false); }

// The system pointer comes back when the custom one goes.
void MouseCustom::OnDisable() { Input::SetCursorVisible(true); }

void MouseCustom::Update() {
    // Over everything the scene draws: the last sorting layer of the scene's list.
    if (auto* sr = mouse.get(); sr && !engine::SortingLayers::names().empty())
        sr->sortingLayerName = engine::SortingLayers::names().back();
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !Input::hasPointerPosition()) return;
    engine::Vec2 p = Input::pointerPosition();
    engine::Vec3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
    gameObject()->set_position({world.x + 0.4f, world.y - 0.4f, 0});
}
