#pragma once
// Fixture of the UI-kit tests: a fresh engine on a 1080 x 1920 screen, layout
// switched on, no banner reserved, and helpers that make UI elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DataCommon.h"
#include "platform/ads/AdKitCommon.h"
#include "support/HandMadeHost.h"

namespace uikittest {

class UikitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::Engine::Get().SetFixedStepRealTime(true);
        engine::Screen::Reset();
        DataCommon::main().disableLayout = false;
        AdKitCommon::ResetMain();
        VantorSDK::SetMain(nullptr);
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Screen::Reset();
        AdKitCommon::ResetMain();
        VantorSDK::SetMain(nullptr);
    }

    // A UI element of the given size at the given anchored position.
    static engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                                       engine::Vec2 pos = {0, 0}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rt = engine::RectTransform::Of(go);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        return go;
    }
    static engine::Vec2 SizeOf(engine::GameObject* go) { return engine::RectTransform::Of(go)->size(); }
    static engine::Vec2 PosOf(engine::GameObject* go) { return engine::RectTransform::Of(go)->anchoredPosition(); }
};

}  // namespace uikittest
