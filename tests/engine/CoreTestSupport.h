/*
 * Gives engine tests a clean process-wide engine and a record of what it logged. Set-up resets the
 * engine and installs the test settings, and tear-down resets it again before letting go of the
 * log sink. Tests move time by hand through Frames, so the clock stands still between steps, and
 * then read the captured lines, which are sorted by level into three lists.
 */
#pragma once
// Shared fixture of the engine core tests: a fresh engine per test, frame-based
// real time, the system clock, a headless host, and every log line captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace coretest {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().SetFixedStepRealTime(true);
        engine::Engine::Get().Reset();
        engine::Clock::UseSystem();
        engine::Application::SetHeadless(true);
        engine::Log::SetDebugEnabled(true);
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : level == engine::LogLevel::Warning ? warnings : debug)
                .push_back(line);
        });
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Engine::Get().SetFixedStepRealTime(false);
        engine::Clock::UseSystem();
        // The sink captures this fixture, so it must be cleared before the fixture is destroyed.
        engine::Log::SetSink(nullptr);
        engine::Log::SetDebugEnabled(true);
    }
    engine::Engine& eng() { return engine::Engine::Get(); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) eng().Step(dt);
    }
    bool ErrorContains(const std::string& part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors, warnings, debug;
};

}  // namespace coretest
