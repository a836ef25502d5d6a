#pragma once
// What a camera sees, in world units.
//
// The engine draws orthographic cameras only, so a camera marked perspective
// maps screen points like an orthographic one; the perspective branch of
// GetWorldSize measures through that mapping. There is no 3D physics, so
// GetWorldPositionByRay never hits and answers (0, 0, 0).
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CameraUtil {
public:
    static constexpr float k_NearClip = 9.5f;

    static engine::Vec3 ScreenPointToWorldPoint(const engine::Camera& cam, float x, float y, float distance);
    static engine::Vec3 GetWorldSize(const engine::Camera& cam, float distance);
    // The world size covered by a canvas element (its rectangle times its
    // local scale), measured around its position.
    static engine::Vec3 GetWorldSizeOfCanvasUI(const engine::Camera& cam, engine::GameObject* objUI, float distance);
    static engine::Vec3 GetWorldPositionByRay(const engine::Camera& cam, float x, float y);
};
