/*
 * Registers the four components by type and starts a single tween from each of the two Start
 * methods.
 */
#include "tools/debug/TweenTestScripts.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(TestMove);
ENGINE_REGISTER_COMPONENT(TestMoveParent);
ENGINE_REGISTER_COMPONENT(TestScript);
ENGINE_REGISTER_COMPONENT(PEDestoryTimed);

void TestMove::Start() { tween::LocalMove(gameObject(), {0, 0, 0}, 0.5f).SetEase(Ease::OutQuad).SetDelay(1); }

// SetRelative makes the vector an offset: an object at (1, 0, 0) ends at (3, 0, 0).
void TestMoveParent::Start() {
    tween::LocalMove(gameObject(), {2, 0, 0}, 0.2f).SetRelative().SetEase(Ease::OutQuad).SetDelay(1);
}
