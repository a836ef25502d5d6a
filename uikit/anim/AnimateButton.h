#pragma once
// A pressable button: a tap plays the button sound and the animator's
// "Pressed" trigger, and fires onClick 0.2 s later; taps meanwhile are
// ignored. A button turned off during that time is unblocked, so it never
// stays deaf when it comes back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class AnimateButton : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(AnimateButton)
public:
    static constexpr float kClickDelay = 0.2f;
    static constexpr float kBlockTime = 0.5f;

    bool interactable = true;
    bool enableAnimate = true;
    bool isPlaySound = true;
    engine::UIEvent<> onClick;
    engine::Ref<engine::Animator> animator;
    bool blockInput = false;

    void AddListener(std::function<void()> call) { onClick.AddListener(std::move(call)); }
    void AddListener(engine::GameObject*, const std::string&) {}

    void OnPointerClick(engine::PointerEventData& e) override;
    void Press();

    void Start() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine InvokeOnClickAction();
    engine::Routine BlockInputTemporarily();
};
