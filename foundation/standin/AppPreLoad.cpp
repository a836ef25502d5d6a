/*
 * Loads build scene 1 once, when a multi-scene root exists.
 */
#include "foundation/standin/AppPreLoad.h"

#include "engine/core/Engine.h"
#include "foundation/AppSceneBase.h"

void AppPreLoad::RunCheckApp() {
    AppSceneBase* root = AppSceneBase::main();
    if (!root || !root->multiScene || hasHandedOver) return;
    // Set first, so calls during loading return.
    hasHandedOver = true;
    engine::Engine::Get().LoadScene(1);
}
