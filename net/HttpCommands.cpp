// Scenario command of the HTTP clients:
//   wait_http SECONDS   runs frames (1/60 s each) until no web request is in
//                       flight, for at most SECONDS of real time: network
//                       answers come in real time, while the runner's own waits
//                       count frame time. Frames run here are not drawn.
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/scenario/ScenarioRunner.h"

namespace {

const bool registered = [] {
    engine::ScenarioRunner::RegisterCommand("wait_http", [](const std::vector<std::string>& a) -> std::string {
        double seconds = 0;
        try {
            if (a.size() == 1) seconds = std::stod(a[0]);
        } catch (...) {
        }
        if (!(seconds > 0)) return "wait_http needs SECONDS above 0";
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // At least one frame, so a request started by the last command is seen.
        do {
            engine::Engine::Get().Step(1.0f / 60.0f);
            if (engine::WebRequest::inFlight() == 0) return "";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() < until);
        return "web requests still in flight after " + a[0] + " s";
    });
    return true;
}();

}  // namespace
