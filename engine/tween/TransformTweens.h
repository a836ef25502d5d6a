#pragma once
// Tween shortcuts on a scene object's transform. Each tween's target is the
// object: it dies with it and tween::Kill(obj) stops it. A null or destroyed
// object gives an inactive tween and an error line.
//
//   tween::LocalMove(tile, {1.2f * x, 1.2f * y, z}, 1.0f).SetEase(Ease::InBack).SetDelay(floor * 0.04f);
//   tween::LocalRotateZ(wheel, 45 * k - 1800, 5.0f).SetEase(Ease::InOutExpo);
//   tween::PunchScale(text, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetLoops(3);
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {

// Local position, all axes or one.
Tween LocalMove(GameObject* obj, Vec3 to, float duration);
Tween LocalMoveX(GameObject* obj, float to, float duration);
Tween LocalMoveY(GameObject* obj, float to, float duration);
Tween LocalMoveZ(GameObject* obj, float to, float duration);
// World position.
Tween Move(GameObject* obj, Vec3 to, float duration);

// Local scale, uniform or per axis.
Tween Scale(GameObject* obj, float to, float duration);
Tween Scale(GameObject* obj, Vec3 to, float duration);

// Local Euler angles (degrees), reached by `mode`.
Tween LocalRotate(GameObject* obj, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
// The local z angle alone.
Tween LocalRotateZ(GameObject* obj, float to, float duration, RotateMode mode = RotateMode::Fast);

// Punches of the local position, the local Euler angles and the local scale:
// a decaying shake along `punch` that ends exactly on the starting value.
Tween PunchPosition(GameObject* obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(GameObject* obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(GameObject* obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::tween
