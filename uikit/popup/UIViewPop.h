#pragma once
// A popup view, opened through PopUpManager into the popup holder. Its first
// frame plays the open sound and fires onOpen; Close plays the close sound,
// fires onClose, takes the popup off the stack and, with an animator, plays
// "Close" for 0.5 s before the popup goes. A second Close does nothing.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "uikit/view/UIView.h"

namespace engine {
class Animator;
}

class UIViewPop : public UIView {
    ENGINE_COMPONENT(UIViewPop)
public:
    static constexpr const char* kSoundOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* kSoundClose = "AppCommon/Audio/PopUp/PopupClose";

    UIViewPop();

    engine::UIEvent<> onOpen, onClose;
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Start() override;
    void Close();
    virtual void DoClose();
    bool isClosing() const { return closing_; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    virtual engine::Routine DestroyPopup();

private:
    bool closing_ = false;
};
