/*
 * Resets the engine's shared state before and after each test, so no object, screen size or
 * sorting layer leaks from one test into the next. In between, a test builds its scene, calls
 * Frame() and compares pixels, exactly or through SameColor. Error lines logged meanwhile gather
 * in a list that the test can check at its end.
 */
#pragma once
// Fixture of the rendering and canvas UI tests: a fresh engine, a small
// headless screen, the default sorting layers, and captured log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"

namespace rendertest {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
        engine::EventSystem::Get().Reset();
        // The sink holds this fixture's pointer, so TearDown() has to remove it before the fixture
        // is destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::EventSystem::Get().Reset();
        engine::Screen::Reset();
        // Removed last, so errors logged by the resets above still have a place to go.
        engine::Log::SetSink(nullptr);
    }
    // A camera at (0, 0, -10) seeing `size` units up and down.
    engine::Camera* MakeCamera(float size = 1, engine::Color bg = engine::Color::Black()) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        go->set_localPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = size;
        cam->backgroundColor = bg;
        return cam;
    }
    static std::shared_ptr<engine::Texture> Solid(int w, int h, engine::Color32 c) {
        return std::make_shared<engine::Texture>(w, h, c);
    }
    // Returns a reference, so a test that compares two frames must copy the first.
    const engine::Texture& Frame() { return engine::Renderer::Get().RenderFrame(); }
    std::vector<std::string> errors;
};

inline engine::Color32 RGB(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, 255}; }

// Each channel, alpha included, may differ by tol: at 2, a value of 102 passes for 100 and 103
// does not.
inline ::testing::AssertionResult SameColor(engine::Color32 got, engine::Color32 want, int tol = 2) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}

}  // namespace rendertest
