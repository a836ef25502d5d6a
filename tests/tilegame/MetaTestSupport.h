#pragma once
// Shared fixture of the kit, toast and hook tests: a fresh engine with
// frame-based real time and fixed 0.05 s frames, a temporary preferences
// store, a screen-space canvas, the kit in real time, an open click gate and
// a store hook that answers FAIL; helpers to make kit views and buttons with
// animations built in code and to click them.
#include <gtest/gtest.h>

#include "support/TestFolder.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/uianim/UIAnimSettings.h"
#include "engine/uianim/UIAnimationData.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/SettingKTUIButton.h"
#include "tilegame/play/ConfigTile.h"

namespace metatest {

inline constexpr float kDt = 0.05f;

// An animation whose one part (scale) starts after `delay` and lasts `duration`.
inline std::shared_ptr<engine::uianim::UIAnimationData> ScaleAnim(float delay, float duration) {
    auto d = std::make_shared<engine::uianim::UIAnimationData>();
    auto& s = d->animation.scale;
    s.enabled = true;
    s.startDelay = delay;
    s.duration = duration;
    s.from = {0.5f, 0.5f, 1};
    s.to = {1.2f, 1.2f, 1};
    return d;
}

// A show animation rising from below the screen and fading in.
inline std::shared_ptr<engine::uianim::UIAnimationData> RiseAnim(float delay, float duration) {
    auto d = std::make_shared<engine::uianim::UIAnimationData>();
    auto& a = d->animation;
    a.move.enabled = true;
    a.move.from.anchor = engine::uianim::MoveAnchor::BottomEdge;
    a.move.startDelay = delay;
    a.move.duration = duration;
    a.fade.enabled = true;
    a.fade.from = 0;
    a.fade.to = 1;
    a.fade.startDelay = delay;
    a.fade.duration = duration;
    return d;
}

class MetaTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        auto& eng = engine::Engine::Get();
        eng.SetFixedStepRealTime(true);
        eng.Reset();
        eng.SetTimeScale(1);
        engine::tween::KillAll();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::Screen::Reset();
        engine::Application::SetHeadless(true);
        engine::MainThread::Clear();
        engine::uianim::UIAnimSettings::ignoreTimeScale = true;
        SettingKTUIButton::Reset();
        PurchaserManager::ResetStatics();
        dir_ = FreshTestFolder("tm_meta");
        engine::Preferences::Open((dir_ / "prefs.json").string());
        ConfigTile::ResetRunState();
        engine::Random::InitState(7);
        engine::Log::SetDebugEnabled(true);
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : debug).push_back(line);
        });
        canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Of(canvas);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        auto& eng = engine::Engine::Get();
        eng.Reset();
        eng.SetTimeScale(1);
        engine::tween::KillAll();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::MainThread::Clear();
        eng.SetFixedStepRealTime(false);
        engine::uianim::UIAnimSettings::ignoreTimeScale = true;
        SettingKTUIButton::Reset();
        PurchaserManager::ResetStatics();
        engine::Log::SetSink(nullptr);
        engine::Preferences::Close();
        ConfigTile::ResetRunState();
        std::filesystem::remove_all(dir_);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step(kDt);
    }
    void Run(double seconds) { engine::Engine::Get().Advance(seconds, kDt); }

    // A 200 x 80 kit button with a click animation of `delay` + `duration`
    // seconds (the Punch kind unless given).
    KTUIButton* MakeButton(const std::string& name, float duration,
                           KTUIButtonAnimationType type = KTUIButtonAnimationType::Punch, float delay = 0) {
        auto* go = engine::GameObject::Create(name, canvas);
        engine::RectTransform::Of(go)->set_sizeDelta({200, 80});
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        auto* b = go->AddComponent<KTUIButton>();
        b->UseOnPointerClick = true;
        b->OnPointerClick_KTUIButtonBehavior.ButtonAnimationType = type;
        b->OnPointerClick_KTUIButtonBehavior.uiAnimationData = ScaleAnim(delay, duration);
        b->OnPointerClickCallBack_Start.AddListener([this, name] { starts.push_back(name); });
        b->OnPointerClickCallBack_Completed.AddListener([this, name] { completes.push_back(name); });
        return b;
    }
    // A 300 x 200 kit view; null animation data leaves the behaviour unused.
    KTUIView* MakeView(const std::string& name, std::shared_ptr<engine::uianim::UIAnimationData> show,
                       std::shared_ptr<engine::uianim::UIAnimationData> hide) {
        auto* go = engine::GameObject::Create(name, canvas);
        go->SetActive(false);
        engine::RectTransform::Of(go)->set_sizeDelta({300, 200});
        go->AddComponent<engine::Image>();
        auto* v = go->AddComponent<KTUIView>();
        v->UseShowBehavior = static_cast<bool>(show);
        v->ShowBehavior.uIAnimationData = show;
        v->UseHideBehavior = static_cast<bool>(hide);
        v->HideBehavior.uIAnimationData = hide;
        go->SetActive(true);  // wakes: the behaviours copy their data
        return v;
    }
    // The pointer-click notice, as the event system sends it.
    static void Click(KTUIButton* b) {
        engine::PointerEventData e;
        b->OnPointerClick(e);
    }
    int Count(const std::vector<std::string>& v, const std::string& what) const {
        int n = 0;
        for (auto& s : v) n += s == what;
        return n;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> starts, completes, errors, debug;

private:
    std::filesystem::path dir_;
};

}  // namespace metatest
