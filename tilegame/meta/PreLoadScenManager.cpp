/*
 * Boots the game from the first scene: it applies the process-wide log and frame-rate settings
 * before requesting the next scene, so that scene loads under them.
 */
#include "tilegame/meta/PreLoadScenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PreLoadScenManager);

void PreLoadScenManager::Start() {
    engine::Log::SetDebugEnabled(false);
    engine::Application::SetTargetFrameRate(60);
    engine::Engine::Get().LoadSceneAsync(kNextScene);
}
