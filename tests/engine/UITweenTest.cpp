/*
 * Runs one set of checks over a table of UI tween shortcuts: that each reaches its end on time,
 * obeys or ignores the time scale, can be killed through its component and dies with its object.
 * Every table row knows how to start its tween, read the animated values and name the target, so
 * the tests loop over Cases() without knowing the component types. Time advances only through
 * Frames(), at a tenth of a second per frame, which makes a 0.5 s tween end on the fifth frame.
 * Running tweens are global state, so the fixture kills them all before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

class UITweenTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        tween::KillAll();
    }
    void TearDown() override {
        // Tweens go first, while the objects they write to still exist; the base class takes those
        // down afterwards.
        tween::KillAll();
        CoreTest::TearDown();
    }
};

// One shortcut: how to make it on a fresh object (0.5 s), what it animates, and
// the component it targets.
struct UICase {
    const char* name;
    // For most rows this also adds the component, so it has to run before read or target, which
    // use the result of GetComponent directly.
    std::function<Tween(GameObject*)> make;
    std::function<std::vector<float>(GameObject*)> read;
    // Compared with exact equality, so a tween must land on its end value itself and not merely
    // close to it. Values the shortcut should leave alone are listed too: AnchorPosX ends at {12,
    // 0}.
    std::vector<float> start, end;
    std::function<Component*(GameObject*)> target;
};

std::vector<float> C4(Color c) { return {c.r, c.g, c.b, c.a}; }

const std::vector<UICase>& Cases() {
    auto rect = [](GameObject* o) -> Component* { return RectTransform::Of(o); };
    // Built on the first call and kept, which is why a reference can be returned. The rect lambda
    // is local, but each row stores its own copy of it.
    static const std::vector<UICase> cases = {
        {"AnchorPos", [](GameObject* o) { return tween::AnchorPos(RectTransform::Of(o), {30, -40}, 0.5f); },
         [](GameObject* o) {
             Vec2 p = RectTransform::Of(o)->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         },
         {0, 0}, {30, -40}, rect},
        {"AnchorPosX", [](GameObject* o) { return tween::AnchorPosX(RectTransform::Of(o), 12, 0.5f); },
         [](GameObject* o) {
             Vec2 p = RectTransform::Of(o)->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         },
         {0, 0}, {12, 0}, rect},
        {"AnchorPosY", [](GameObject* o) { return tween::AnchorPosY(RectTransform::Of(o), -7, 0.5f); },
         [](GameObject* o) {
             Vec2 p = RectTransform::Of(o)->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         },
         {0, 0}, {0, -7}, rect},
        {"AnchorPos3D", [](GameObject* o) { return tween::AnchorPos3D(RectTransform::Of(o), {1, 2, 3}, 0.5f); },
         [](GameObject* o) {
             Vec3 p = RectTransform::Of(o)->anchoredPosition3D();
             return std::vector<float>{p.x, p.y, p.z};
         },
         {0, 0, 0}, {1, 2, 3}, rect},
        {"FillAmount", [](GameObject* o) { return tween::FillAmount(o->AddComponent<Image>(), 0.25f, 0.5f); },
         [](GameObject* o) { return std::vector<float>{o->GetComponent<Image>()->fillAmount()}; }, {1}, {0.25f},
         [](GameObject* o) -> Component* { return o->GetComponent<Image>(); }},
        {"ImageColor",
         [](GameObject* o) { return tween::ColorTo(o->AddComponent<Image>(), Color{0, 0.5f, 1, 0.5f}, 0.5f); },
         [](GameObject* o) { return C4(o->GetComponent<Image>()->color); }, {1, 1, 1, 1}, {0, 0.5f, 1, 0.5f},
         [](GameObject* o) -> Component* { return o->GetComponent<Image>(); }},
        {"TextFade", [](GameObject* o) { return tween::Fade(o->AddComponent<Text>(), 0, 0.5f); },
         [](GameObject* o) { return C4(o->GetComponent<Text>()->color); }, {1, 1, 1, 1}, {1, 1, 1, 0},
         [](GameObject* o) -> Component* { return o->GetComponent<Text>(); }},
        {"RawImageColor",
         [](GameObject* o) { return tween::ColorTo(o->AddComponent<RawImage>(), Color{1, 0, 0, 1}, 0.5f); },
         [](GameObject* o) { return C4(o->GetComponent<RawImage>()->color); }, {1, 1, 1, 1}, {1, 0, 0, 1},
         [](GameObject* o) -> Component* { return o->GetComponent<RawImage>(); }},
        {"GroupFade", [](GameObject* o) { return tween::Fade(o->AddComponent<CanvasGroup>(), 0.2f, 0.5f); },
         [](GameObject* o) { return std::vector<float>{o->GetComponent<CanvasGroup>()->alpha}; }, {1}, {0.2f},
         [](GameObject* o) -> Component* { return o->GetComponent<CanvasGroup>(); }},
        {"SliderValue", [](GameObject* o) { return tween::SliderValue(o->AddComponent<Slider>(), 1, 0.5f); },
         [](GameObject* o) { return std::vector<float>{o->GetComponent<Slider>()->value()}; }, {0}, {1},
         [](GameObject* o) -> Component* { return o->GetComponent<Slider>(); }},
    };
    return cases;
}

TEST_F(UITweenTest, EachShortcutReachesItsEndOnTime) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto* o = GameObject::Create(c.name);
        int done = 0;
        Tween t = c.make(o).OnComplete([&] { ++done; });
        // Creating the tween must not move anything yet; the first change comes with a frame.
        EXPECT_EQ(c.read(o), c.start);
        // 0.4 s of 0.5 s: still short of the end, with no completion reported. The one frame after
        // it must both land the value and call OnComplete exactly once.
        Frames(4);
        EXPECT_NE(c.read(o), c.end);
        EXPECT_EQ(done, 0);
        Frames(1);
        EXPECT_EQ(c.read(o), c.end);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(UITweenTest, TimeScaleZeroHoldsScaledShortcutsOnly) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto* held = GameObject::Create("held");
        auto* free = GameObject::Create("free");
        eng().SetTimeScale(0);
        Tween a = c.make(held);
        // SetUpdate(true) makes this tween run on unscaled time, so it finishes within the six
        // frames while the other one stands still.
        c.make(free).SetUpdate(true);
        Frames(6);
        EXPECT_EQ(c.read(held), c.start);
        EXPECT_EQ(c.read(free), c.end);
        EXPECT_TRUE(a.IsActive());
        eng().SetTimeScale(1);
        // The held tween has used none of its time, so it needs the full 5 * 0.1 s from here.
        Frames(5);
        EXPECT_EQ(c.read(held), c.end);
    }
}

TEST_F(UITweenTest, KillByComponentAndDeathWithObject) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto* killed = GameObject::Create("killed");
        Tween a = c.make(killed);
        Frames(1);
        // The return value is the number of tweens killed, so 1 also shows that the shortcut
        // registered itself under this component and nothing else did.
        EXPECT_EQ(tween::Kill(c.target(killed)), 1) << "found by its component";
        EXPECT_FALSE(a.IsActive());

        // Destroyed mid-tween: the tween dies and never writes to it again
        // (the sanitizer build checks the memory side).
        auto* doomed = GameObject::Create("doomed");
        int completed = 0;
        Tween b = c.make(doomed).OnComplete([&] { ++completed; });
        Frames(2);
        eng().Destroy(doomed);
        // 0.2 s plus 0.5 s runs well past the planned end, so a surviving tween would have
        // completed by now. Dying with the object must not count as completion.
        Frames(5);
        EXPECT_FALSE(b.IsActive());
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(UITweenTest, NullAndDestroyedComponentsGiveInactiveTweens) {
    EXPECT_FALSE(tween::AnchorPos(nullptr, {1, 1}, 1).IsActive());
    // Fade is overloaded for several component types, so a bare nullptr would be ambiguous; the
    // cast picks one.
    EXPECT_FALSE(tween::Fade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
    auto* o = GameObject::Create("o");
    Image* img = o->AddComponent<Image>();
    eng().Destroy(o);
    // No frame has run since Destroy, so the component must be refused as soon as its object is
    // destroyed, with an error that names the shortcut.
    EXPECT_FALSE(tween::FillAmount(img, 0, 1).IsActive());
    EXPECT_TRUE(ErrorContains("FillAmount"));
    // Refused calls must leave nothing behind in the global list either.
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(UITweenTest, SliderTweenNotifiesAndLoopsBackAndForth) {
    // The win screen's multiplier: 0 -> 1 -> 0 ... linear, endless.
    auto* o = GameObject::Create("slider");
    Slider* s = o->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // A loop count of -1 never ends, so this tween is still running when the test body returns and
    // is stopped by TearDown.
    tween::SliderValue(s, 1, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(5);
    EXPECT_NEAR(s->value(), 0.5f, 1e-5f);
    // 1.5 s into a cycle that takes 1 s each way: halfway down again, at 0.5. After 2.0 s it is
    // back at 0.
    Frames(10);
    EXPECT_NEAR(s->value(), 0.5f, 1e-5f) << "on the way back";
    Frames(5);
    EXPECT_NEAR(s->value(), 0.0f, 1e-5f);
    // 20 frames, each with a different value from the one before, give 20 notifications.
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
