#pragma once
// What the reward, chest, help-purchase, spin and piggy-bank popups share: the
// panel (a KTUIView), the close button, the full-screen blocker, the wiring
// of their kit buttons and of the panel's hide-completed event on the first
// frame, and the reveal sequence of one opening (a tween sequence, killed
// when the popup opens again or dies).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}
class KTUIView;
class KTUIButton;

class MetaPopup : public engine::Component {
public:
    engine::Ref<KTUIButton> btnClose;
    engine::Ref<KTUIView> popup;
    engine::Ref<engine::GameObject> lockGroup;

    void SetLock(bool on);
    bool isLocked() const;
    // The popup's object is active (it is open or closing).
    bool isOpen() const;

    void OnDestroy() override;
    // btnClose, popup, lockGroup.
    void VisitBase(engine::FieldVisitor& v);

protected:
    // Runs `fn` on the button's completed click (nothing for null).
    void OnClick(KTUIButton* button, std::function<void()> fn);
    // Runs `fn` when the panel's hide animation has completed.
    void OnPanelHidden(std::function<void()> fn);
    // Shows the blocker and asks the ad hook for a reward video (empty
    // placement, level 0); the answer lifts the blocker and calls `done`
    // with true for SUCCESS, while this popup lives. Without the hook the
    // blocker comes down and nothing else happens.
    void AskRewardVideo(std::function<void(bool success)> done);
    // A new reveal sequence (the last one killed), linked to this popup.
    engine::Sequence& NewReveal();
    // A step of a sequence or a callback that runs only while this popup lives.
    template <typename P>
    static std::function<void()> Step(P* self, std::function<void(P&)> fn) {
        engine::Ref<P> ref = self;
        return [ref, fn] {
            if (P* p = ref.get()) fn(*p);
        };
    }
    engine::Sequence reveal_;
};
