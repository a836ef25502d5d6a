/*
 * Registers the platform sample scene, its components and two scenario commands that help to drive
 * it. A command answers with an empty string when it succeeded and with a message when it did not.
 */
#include "app/PlatformSampleScene.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/samples/PlatformSample.h"
#include "app/samples/PlatformSampleRoot.h"
#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "foundation/Common.h"
#include "foundation/AudioPlay.h"
#include "screens/startup/DataPrivacy.h"
#include "platform/tts/TTS.h"

void RegisterPlatformSampleScene() {
    // The static keeps the commands and components to a single registration, however often this
    // function is called.
    static const bool registered = [] {
        engine::ComponentRegistry::Register<PlatformSampleRoot>();
        engine::ScenarioRunner::RegisterCommand("platform_sample_consent", [](const std::vector<std::string>&) {
            // The flag is stored before OnPrivacyFinish, so whatever reads it from there finds it
            // set.
            Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
            Common::OnPrivacyFinish();
            return std::string();
        });
        // Network answers take real time, which headless frames barely use:
        // frames run (a few milliseconds apart) until no speech request is
        // outstanding, at most S seconds of real time.
        engine::ScenarioRunner::RegisterCommand("platform_sample_wait_speech", [](const std::vector<std::string>& args) {
            // Without an argument the limit is 10 seconds. Text that is not a number gives 0, so
            // no frame is run and the answer tells only the present state.
            double limit = args.empty() ? 10.0 : std::atof(args[0].c_str());
            auto busy = [] {
                AudioPlay* audio = AudioPlay::main();
                // The cast gives null for another speech service, which then counts as having no
                // token request pending.
                auto* api = dynamic_cast<TTSApiBaidu*>(TTS::main().ttsApi.get());
                return (audio && audio->isLoadingUrl()) || (api && api->tokenRequestPending());
            };
            // The steady clock keeps the limit unaffected by changes of the system time.
            auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
            while (busy() && std::chrono::steady_clock::now() < until) {
                // A pass moves the engine by 1/60 s but takes at least 5 ms of real time, so the
                // default limit allows about 2000 passes.
                engine::Engine::Get().Step(1.0f / 60);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // Asks again after the loop, so a request that finished in the last frame counts as
            // success even when the time is up.
            return busy() ? std::string("a speech request is still outstanding") : std::string();
        });
        return engine::ComponentRegistry::Register<PlatformSample>();
    }();
    (void)registered;
    engine::RegisterTemplateScene("PlatformSample", -1, "Samples/Platform/PlatformSample");
}
