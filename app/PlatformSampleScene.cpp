#include "app/PlatformSampleScene.h"

#include "app/samples/PlatformSample.h"
#include "app/samples/PlatformSampleRoot.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "foundation/Common.h"
#include "foundation/standin/DataPrivacy.h"

void RegisterPlatformSampleScene() {
    static const bool registered = [] {
        engine::ComponentRegistry::Register<PlatformSampleRoot>();
        engine::ScenarioRunner::RegisterCommand("platform_sample_consent", [](const std::vector<std::string>&) {
            DataPrivacy::main().isFinish = true;
            Common::OnPrivacyFinish();
            return std::string();
        });
        return engine::ComponentRegistry::Register<PlatformSample>();
    }();
    (void)registered;
    engine::RegisterTemplateScene("PlatformSample", -1, "Samples/Platform/PlatformSample");
}
