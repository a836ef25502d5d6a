#pragma once
// A kit button: an accepted click is reported at once
// (OnPointerClickCallBack_Start, which also plays the click sound) and again
// when its click animation has played (OnPointerClickCallBack_Completed, d
// seconds later, d being the animation's total duration). Meanwhile the
// button makes itself non-interactable (unless AllowMultipleClicks) and
// closes the global gate for every kit button (BlockAllButtonClicks, see
// SettingKTUIButton). Clicks are handled only with UseOnPointerClick; clicks
// while the gate is closed or the button is not interactable are dropped
// without a sound. Every wait runs on the kit's clock (KitClock), so with the
// kit in scaled time a paused game (time scale 0) holds it.
//
// The engine Button on the same object carries the interactable switch (one
// is added when missing). Deactivating or disabling the button stops its
// click animation, puts it back to its start values, makes it interactable
// again and ends its hold on the global gate; a pending completed event then
// never comes.
//
//   {"type": "Button"},
//   {"type": "KTUIButton", "fields": {"UseOnPointerClick": true,
//       "OnPointerClick_KTUIButtonBehavior": {"ButtonAnimationType": 0, "uiAnimationData": "Prefab/KitDemo/ButtonPunch"}}}
//   button->OnPointerClickCallBack_Completed.AddListener([this] { TouchClose(); });
//
// A button switched off through SetInteractable(false) (or DisableButton())
// looks it: its picture becomes disabledSprite when one is set, else the grey
// twin of a kit button face (UI/Button* -> UI/ButtonGrey, UI/RoundButton* ->
// UI/RoundButtonGrey), else it is tinted grey (kDisabledTint); switched on,
// it looks as before. The short hold of its own click is not drawn so.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "engine/uianim/UIAnimBase.h"
#include "tilegame/meta/KTUIButtonBehavior.h"

class KTUIButton : public engine::uianim::UIAnimBase,
                   public engine::IPointerClickHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
    ENGINE_COMPONENT(KTUIButton)
public:
    bool AllowMultipleClicks = false;
    bool BlockAllButtonClicks = true;
    bool UseOnPointerClick = false;
    KTUIButtonBehavior OnPointerClick_KTUIButtonBehavior;
    // The picture while switched off (none: see GreyArtFor, then the tint).
    std::shared_ptr<engine::Sprite> disabledSprite;
    static constexpr engine::Color kDisabledTint = engine::Color::Bytes(0xB8, 0xB8, 0xB8);
    engine::UIEvent<> OnPointerClickCallBack_Start;
    engine::UIEvent<> OnPointerClickCallBack_Completed;
    bool UseOnPointerDown = false;
    engine::UIEvent<> OnPointerDownCallBack;
    bool UseOnPointerUp = false;
    engine::UIEvent<> OnPointerUpCallBack;

    // The engine button's interactable switch.
    bool Interactable();
    void SetInteractable(bool on);

    // The timed steps of a click, also callable from outside: non-interactable
    // for `duration` (only when interactable now); the global gate closed for
    // `duration`; the completed event after `duration`.
    void DisableButton(float duration);
    void DisableAllKTUIButton(float duration);
    void CallBack_OnPointerClick_Completed(float duration);
    void DisableButton() { SetInteractable(false); }
    void EnableButton() { SetInteractable(true); }
    void TouchClick() {}

    // The grey twin of a kit button face, null for other pictures.
    static std::shared_ptr<engine::Sprite> GreyArtFor(const std::shared_ptr<engine::Sprite>& own);
    // Whether the button is drawn switched off now.
    bool looksDisabled() const;
    // Whether a self-disable wait is pending.
    bool selfDisablePending() const { return static_cast<bool>(selfDisableWait_); }
    engine::Button* button();

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override {}
    void OnPointerExit(engine::PointerEventData& e) override {}

    void Start() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine EnableAfter(double seconds);
    engine::Routine CompletedAfter(double seconds);
    void UpdateLook();

    engine::Ref<engine::Object> selfDisableWait_;
    engine::Ref<engine::Button> m_button;
    int soundListener_ = 0;
    bool greyed_ = false;
    std::shared_ptr<engine::Sprite> ownSprite_, greySprite_;
    engine::Color ownColor_;
};
