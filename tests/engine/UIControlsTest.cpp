/*
 * Drives UI controls, an animator, a particle effect and a parsed template through their public
 * calls, then checks values, events and rendered pixels. The fixture sets up a 200 x 200 screen
 * with a black camera and a canvas; Rect() builds boxes on it and Send() feeds pointer phases
 * straight to the EventSystem. Pressed points and sampled pixels are worked out from that screen
 * size, so they must change with it. The recorded event lists cover a whole run of steps, so a
 * step added in between changes what they must equal.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tilemap.h"
#include "engine/serial/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using rendertest::RenderTest;
using rendertest::RGB;
using rendertest::SameColor;

namespace {

class UIControlsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(200, 200);
        MakeCamera(1, Color::Black());
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Anchors and pivot stay at their defaults, which centre the box on its parent. A 100 x 20 box
    // under the canvas therefore spans x 50..150 and y 90..110 on the screen.
    RectTransform* Rect(const char* name, GameObject* parent, Vec2 size, Vec2 pos = {}) {
        auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        return rt;
    }
    void Send(PointerPhase p, Vec2 at) { EventSystem::Get().Process({0, p, at}); }
    GameObject* canvas = nullptr;
};

TEST_F(UIControlsTest, SliderValueAndNormalizedValue) {
    RectTransform* area = Rect("Slider", canvas, {100, 20});
    // Gives the pointer something to hit: the fill and handle below have no Image of their own, so
    // the presses later in the test rely on this one.
    area->gameObject()->AddComponent<Image>();
    auto* slider = area->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Rect("Fill", area->gameObject(), {0, 0});
    RectTransform* handle = Rect("Handle", area->gameObject(), {10, 20});
    slider->fillRect = fill;
    slider->handleRect = handle;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // Raising the maximum leaves the value alone, so seen starts with 2.5. In the range 0..10 that
    // normalizes to 0.25, which the slider writes into the fill's right anchor and the handle's
    // left one.
    slider->set_maxValue(10);
    slider->set_value(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    slider->set_normalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    // Listeners get the value after clamping and rounding, so 99 is recorded as 10 and 3.6 as 4.
    slider->set_value(99);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "clamped";
    slider->set_wholeNumbers(true);
    slider->set_value(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 10, 4}));

    // Pressing at 3/4 of the bar (screen x 50..150) moves the value there.
    slider->set_wholeNumbers(false);
    Send(PointerPhase::Down, {125, 100});
    EXPECT_NEAR(slider->normalizedValue(), 0.75f, 0.01f);
    Send(PointerPhase::Move, {140, 100});
    EXPECT_NEAR(slider->normalizedValue(), 0.9f, 0.01f);
    Send(PointerPhase::Up, {140, 100});
    slider->interactable = false;
    Send(PointerPhase::Down, {60, 100});
    Send(PointerPhase::Up, {60, 100});
    EXPECT_NEAR(slider->normalizedValue(), 0.9f, 0.01f) << "not interactable";
}

TEST_F(UIControlsTest, InputFieldTextPlaceholderAndEvents) {
    RectTransform* box = Rect("Input", canvas, {120, 30});
    box->gameObject()->AddComponent<Image>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    auto* text = Rect("Text", box->gameObject(), {120, 30})->gameObject()->AddComponent<Text>();
    auto* hint = Rect("Placeholder", box->gameObject(), {120, 30})->gameObject()->AddComponent<Text>();
    hint->text = "Type here";
    field->textComponent = text;
    field->placeholder = hint;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

    field->set_text("");
    EXPECT_TRUE(hint->enabled());
    field->TypeText("x");
    EXPECT_TRUE(changes.empty()) << "typing needs focus";
    Send(PointerPhase::Down, {100, 100});
    Send(PointerPhase::Up, {100, 100});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(), field);
    field->TypeText("你好");
    field->TypeText("!");
    field->Backspace();
    EXPECT_EQ(field->text(), "你好");
    EXPECT_EQ(text->text, "你好");
    EXPECT_FALSE(hint->enabled());
    // The limit counts characters, not bytes: 你好 is two characters but six bytes in UTF-8, so one
    // letter of "abc" still fits and the other two are dropped. The call reports a single change.
    field->characterLimit = 3;
    field->TypeText("abc");
    EXPECT_EQ(field->text(), "你好a");
    field->DeactivateInputField();
    EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你好!", "你好", "你好a"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"你好a"}));
    EXPECT_EQ(InputField::focused(), nullptr);
}

TEST_F(UIControlsTest, ScrollViewClipsAndScrollsByDragging) {
    // A 100 x 100 viewport at the screen centre over a 100 x 300 content.
    RectTransform* view = Rect("Scroll", canvas, {100, 100});
    view->gameObject()->AddComponent<Image>()->color = Color::Bytes(0, 0, 255);
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Rect("Content", view->gameObject(), {100, 300});
    // Stretches the content along the viewport's top edge and puts its pivot there, so
    // anchoredPosition.y is the distance scrolled down from the top. The size from Rect() must
    // then be replaced: with stretched anchors its 100 would be added to the viewport's width,
    // while 0 means exactly as wide.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 300});
    content->set_anchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    // Rows of 100: red, green, white from the top.
    const Color rows[3] = {Color::Bytes(255, 0, 0), Color::Bytes(0, 255, 0), Color::Bytes(255, 255, 255)};
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = Rect("Row", content->gameObject(), {100, 100});
        row->SetAnchors({0, 1}, {1, 1});
        row->set_pivot({0.5f, 1});
        row->set_sizeDelta({0, 100});
        row->set_anchoredPosition({0, -100.f * i});
        row->gameObject()->AddComponent<Image>()->color = rows[i];
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f) << "at the top";
    const Texture& f = Frame();
    EXPECT_TRUE(SameColor(f.GetPixel(100, 100), RGB(255, 0, 0)));
    EXPECT_TRUE(SameColor(f.GetPixel(100, 160), RGB(0, 0, 0))) << "rows outside the viewport are clipped";

    std::vector<Vec2> seen;
    scroll->onValueChanged.AddListener([&](Vec2 v) { seen.push_back(v); });
    // The pointer goes from y 80 to 180 and the content shifts by the full 100, including the part
    // before the drag began. The scrollable range is 300 - 100 = 200, so the normalized position
    // is 1 - 100 / 200 = 0.5 and the green row reaches the centre.
    Send(PointerPhase::Down, {100, 80});
    Send(PointerPhase::Move, {100, 120});
    Send(PointerPhase::Move, {100, 180});
    Send(PointerPhase::Up, {100, 180});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_TRUE(SameColor(Frame().GetPixel(100, 100), RGB(0, 255, 0)));
    EXPECT_FALSE(seen.empty());

    // Dragging far past the end stops at the bottom row.
    Send(PointerPhase::Down, {100, 60});
    // Another 340 px would bring the offset to 440, but it is held at 200.
    Send(PointerPhase::Move, {100, 400});
    Send(PointerPhase::Up, {100, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_TRUE(SameColor(Frame().GetPixel(100, 100), RGB(255, 255, 255)));

    // The button added next lies in the top 50 px of the content, which is in view only when
    // scrolled back up.
    scroll->set_verticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);

    // A button in the content clicks on a tap, not after a drag.
    int clicks = 0;
    // The content's centre is 150 px below its top, so a y of 125 puts the button's centre 25 px
    // below the top, at screen y 125.
    RectTransform* b = Rect("Button", content->gameObject(), {50, 50}, {0, 125});
    b->gameObject()->AddComponent<Image>();
    b->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Vec2 p = EventSystem::ScreenCenterOf(b->gameObject()).value();
    Send(PointerPhase::Down, p);
    Send(PointerPhase::Up, p);
    EXPECT_EQ(clicks, 1);
    Send(PointerPhase::Down, p);
    Send(PointerPhase::Move, {p.x, p.y + 30});
    Send(PointerPhase::Up, {p.x, p.y + 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIControlsTest, AnimatorTriggersAndStates) {
    auto* anim = GameObject::Create("Btn")->AddComponent<Animator>();
    anim->states = {"Normal", "Pressed"};
    anim->transitions = {{"Pressed", "", "Pressed"}, {"Normal", "Pressed", "Normal"}};
    anim->Play("Normal");
    // The transition runs inside SetTrigger, so the new state can be read without advancing a
    // frame. A trigger that no transition uses, such as Other below, stays set until it is reset.
    anim->SetTrigger("Pressed");
    EXPECT_TRUE(anim->IsInState("Pressed"));
    EXPECT_FALSE(anim->IsTriggerSet("Pressed")) << "used by the transition";
    anim->SetTrigger("Other");
    EXPECT_TRUE(anim->IsTriggerSet("Other"));
    anim->ResetTrigger("Other");
    EXPECT_FALSE(anim->IsTriggerSet("Other"));
    anim->Play("Missing");
    EXPECT_TRUE(anim->IsInState("Pressed"));
    EXPECT_FALSE(errors.empty());
    // The history keeps triggers that were used or reset since, and Play adds nothing to it.
    EXPECT_EQ(anim->triggerHistory(), (std::vector<std::string>{"Pressed", "Other"}));
    anim->SetBool("on", true);
    EXPECT_TRUE(anim->GetBool("on"));
    EXPECT_FALSE(anim->GetBool("off"));
}

TEST_F(UIControlsTest, ParticleEffectPlaysAndStops) {
    auto* go = GameObject::Create("Fx");
    // The object stays inactive while loop and duration are set, because the effect starts playing
    // as soon as the object wakes.
    go->SetActive(false);
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->loop = false;
    fx->duration = 0.5f;
    go->SetActive(true);
    EXPECT_TRUE(fx->isPlaying()) << "plays on waking";
    Engine::Get().Advance(0.3, 0.1f);
    EXPECT_TRUE(fx->isPlaying());
    Engine::Get().Advance(0.4, 0.1f);
    EXPECT_FALSE(fx->isPlaying()) << "stopped after its duration";
    fx->Play();
    fx->Pause();
    EXPECT_TRUE(fx->isPaused());
    fx->Stop();
    EXPECT_TRUE(fx->isStopped());
}

TEST_F(UIControlsTest, TemplatesFillTilemapsLayoutMarkersAndClickCalls) {
    auto tpl = Template::Parse(R"({
        "name": "Level",
        "components": [{"type": "Tilemap", "fields": {"cells": [[0, 0], [2, 1], [-1, 3], [2, 1]]}}],
        "children": [
            {"name": "Skip", "components": [{"type": "LayoutElement", "fields": {"ignoreLayout": true}}]},
            {"name": "Btn", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}},
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": {"calls": [{"target": {"ref": ""}, "method": "OnTap"}]}}}]}
        ]})");
    ASSERT_TRUE(tpl);
    GameObject* level = tpl->Instantiate(canvas);
    ASSERT_TRUE(level);
    auto* map = level->GetComponent<Tilemap>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tileCount(), 3) << "duplicates dropped";
    BoundsInt b = map->cellBounds();
    // The first three numbers are the lowest cell and the last three lie one past the highest: x
    // runs -1..2 and y 0..3, which gives 3 and 4, and the single layer z 0 gives 1.
    EXPECT_EQ(b, (BoundsInt{-1, 0, 0, 3, 4, 1}));
    EXPECT_TRUE(map->HasTile(2, 1, 0));
    EXPECT_FALSE(map->HasTile(2, 1, 1));
    EXPECT_FALSE(map->HasTile(1, 1, 0));
    EXPECT_TRUE(level->Find("Skip")->GetComponent<LayoutElement>()->ignoreLayout);

    int taps = 0;
    // The layout element only serves as a component on the root that can hold the method.
    // Registering it after Instantiate works because the stored call finds OnTap by name when
    // onClick is invoked.
    auto* holder = level->AddComponent<LayoutElement>();
    holder->RegisterMethod("OnTap", [&] { ++taps; });
    level->Find("Btn")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(taps, 1);
}

}  // namespace
