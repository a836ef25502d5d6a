#pragma once
// Sample: shows a panel with the kit's show animation `showAt` seconds after
// its first frame and hides it again at `hideAt`, then deactivates it. It
// counts the start and completed events and notes how long after each play
// they came, for scenario checks.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/uianim/UIAnimBase.h"
#include "engine/uianim/UIAnimationData.h"

class SamplePanelDriver : public engine::Component {
    ENGINE_COMPONENT(SamplePanelDriver)
public:
    engine::Ref<engine::uianim::UIAnimBase> panel;
    std::shared_ptr<engine::uianim::UIAnimationData> showAnimation, hideAnimation;
    float showAt = 0.5f, hideAt = 2.0f;

    int showStarts = 0, showCompletes = 0, hideStarts = 0, hideCompletes = 0;
    // Seconds from playing to each event (-1 until it came).
    float showStartAfter = -1, showCompleteAfter = -1, hideStartAfter = -1, hideCompleteAfter = -1;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine Run();
    double Now() const;
    double playedAt_ = 0;
};
