// Scenario command of the configuration:
//   expect_channel NAME   checks the sales channel the app runs on
#include "engine/scenario/ScenarioRunner.h"
#include "foundation/Config.h"

namespace {

const bool registered = [] {
    engine::ScenarioRunner::RegisterCommand("expect_channel", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "expect_channel needs NAME";
        std::string ch = Config::main().channel();
        return ch == a[0] ? "" : "the channel is " + ch + ", not " + a[0];
    });
    return true;
}();

}  // namespace
