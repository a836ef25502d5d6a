#pragma once
// Base of scene scripts that size the UI: the canvas scaler's match rule by
// orientation, the canvas size and the UI scale against the reference
// resolution.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class CanvasScaler;
class GameObject;
}  // namespace engine

class ScriptBase : public engine::Component {
    ENGINE_COMPONENT(ScriptBase)
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec2 sizeRef{0, 0};
    float scaleUI = 1;
    engine::Vec2 sizeCanvas{0, 0};
    bool isHasStarted = false;

    // Portrait: match height and reference (smaller, larger); landscape: match
    // width and reference (larger, smaller). On the scaler of this object,
    // else of "Canvas", else of "UI".
    void InitScalerMatch();
    // The same rule on the scaler of `obj` (nothing when it has none).
    void SetCanvasScalerMatch(engine::GameObject* obj);
    // sizeCanvas, sizeRef and scaleUI from the scaler's canvas.
    void InitUiScaler();
    // The scene object "Canvas", else "UI"; null when neither exists.
    static engine::GameObject* GetUICanvas();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The scaler of this object, else of the UI canvas; null when none.
    engine::CanvasScaler* FindScaler() const;
    void ApplyMatch(engine::CanvasScaler& scaler);
};
