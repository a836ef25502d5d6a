#pragma once
// Card flips: the front object turns away (about the vertical axis for
// RunFlipH, the horizontal one for RunFlipV), then the back object turns in,
// each in `duration` seconds. Neither is shown or hidden by the flip.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class AnimateCommon : public engine::Component {
    ENGINE_COMPONENT(AnimateCommon)
public:
    // The first one that woke while none was set; null once it has gone.
    static AnimateCommon* main();

    void RunFlipH(engine::GameObject* front, engine::GameObject* back, float duration);
    void RunFlipV(engine::GameObject* front, engine::GameObject* back, float duration);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Flip(engine::Ref<engine::GameObject> front, engine::Ref<engine::GameObject> back,
                         engine::Vec3 away, float duration);
};
