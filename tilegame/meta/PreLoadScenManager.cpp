#include "tilegame/meta/PreLoadScenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/Language.h"

ENGINE_REGISTER_COMPONENT(PreLoadScenManager);

int PreLoadScenManager::ApplyStartLanguage() {
    using engine::Preferences;
    int lan = engine::Application::systemLanguage();
    if (Preferences::HasKey(kLanguageKey)) {
        lan = Preferences::GetInt(kLanguageKey, lan);
        if (lan < 0 || lan > SystemLanguage::Unknown) {
            engine::Log::Error("stored language " + std::to_string(lan) + " is not a language number; using the system language");
            lan = engine::Application::systemLanguage();
            Preferences::SetInt(kLanguageKey, lan);
            Preferences::Save();
        }
    } else {
        Preferences::SetInt(kLanguageKey, lan);
        Preferences::Save();
    }
    Language::main().SetLanguage(lan, false);
    return lan;
}

void PreLoadScenManager::Awake() { ApplyStartLanguage(); }

void PreLoadScenManager::Start() {
    engine::Log::SetDebugEnabled(false);
    engine::Application::SetTargetFrameRate(60);
    engine::Engine::Get().LoadSceneAsync(kNextScene);
}
