#pragma once
// A kit view: ShowView activates it and plays its show animation, HideView
// plays its hide animation and then deactivates it; each reports its start
// (once the animation's start delay has passed) and its end. Screens wire
// their next step to these reports, so a view they wait on must have the
// behaviour they use: without UseShowBehavior (or with a disabled show
// animation) ShowView only activates the view, without UseHideBehavior
// HideView only deactivates it, and neither reports anything.
//
// Times run on the kit's clock (KitClock). The show reports its end 0.1 s
// after the animation's total duration, the hide right after it; the hide's
// completed handlers run before the object is deactivated (and it is not
// deactivated when a handler showed the view again or destroyed it).
//
//   {"type": "KTUIView", "fields": {"UseShowBehavior": true,
//       "ShowBehavior": {"uIAnimationData": "Prefab/KitDemo/PanelShow"},
//       "UseHideBehavior": true, "HideBehavior": {"uIAnimationData": "Prefab/KitDemo/PanelHide"}}}
//   panel->HideBehavior.onCallback_Completed.AddListener([this] { Closed(); });
//   panel->HideView();
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "engine/uianim/UIAnimBase.h"
#include "engine/uianim/UIAnimation.h"
#include "engine/uianim/UIAnimationData.h"

enum class KTUIViewVisibility { Visible = 0, NotVisible = 1, Hiding = 2, Showing = 3 };

// One of a view's two animations and its events.
struct KTUIViewBehavior {
    std::shared_ptr<engine::uianim::UIAnimationData> uIAnimationData;
    engine::uianim::UIAnimation Animation;  // copied from the data by Init
    engine::UIEvent<> onCallback_Start;
    engine::UIEvent<> onCallback_Completed;

    // Animation becomes a copy of the data's animation (a disabled one without data).
    void Init();
    void VisitFields(engine::FieldVisitor& v);
};

class KTUIView : public engine::uianim::UIAnimBase {
    ENGINE_COMPONENT(KTUIView)
public:
    bool UseShowBehavior = false;
    KTUIViewBehavior ShowBehavior;
    bool UseHideBehavior = false;
    KTUIViewBehavior HideBehavior;
    KTUIViewVisibility m_visibility = KTUIViewVisibility::Visible;

    bool IsVisible() const { return m_visibility == KTUIViewVisibility::Visible; }
    bool IsHidden() const { return m_visibility == KTUIViewVisibility::NotVisible; }
    bool IsHiding() const { return m_visibility == KTUIViewVisibility::Hiding; }
    bool IsShowing() const { return m_visibility == KTUIViewVisibility::Showing; }
    KTUIViewVisibility Visibility() const { return m_visibility; }
    void SetVisibility(KTUIViewVisibility v) { m_visibility = v; }

    void ShowView();
    void HideView();

    bool showRunning() const { return static_cast<bool>(showRoutine_); }
    bool hideRunning() const { return static_cast<bool>(hideRoutine_); }

    void Awake() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Plays the parts of `anim` as `type` and reports through `behavior`.
    engine::Routine Run(bool show);
    void PlayParts(const engine::uianim::UIAnimation& anim, bool show);

    engine::Ref<engine::Object> showRoutine_, hideRoutine_;
};
