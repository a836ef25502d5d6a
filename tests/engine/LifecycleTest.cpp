#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::string tag = "r";
    void Awake() override { g_events->push_back(tag + ".Awake"); }
    void OnEnable() override { g_events->push_back(tag + ".OnEnable"); }
    void Start() override { g_events->push_back(tag + ".Start"); }
    void Update() override { g_events->push_back(tag + ".Update"); }
    void OnDisable() override { g_events->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events->push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        g_events = &events;
    }
    void TearDown() override {
        Engine::Get().Reset();
        g_events = nullptr;
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(LifecycleTest, AwakeEnableStartUpdateOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::Get().Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}
