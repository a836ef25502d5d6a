#pragma once
// A per-frame action: `percentage` runs from 0 to 1 over `duration` (from 1
// towards 0 when `reverse`, so a reversed action never ends). On reaching 1 a
// looping action starts again; any other pauses, reports its object to
// callbackComplete and removes itself.
//
// Waking resets the running state and the loop flag, so values set in a
// template are overwritten: owners set duration, isLoop and the like after
// adding the action.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ActionBase : public engine::Component {
    ENGINE_COMPONENT(ActionBase)
public:
    using OnActionCompleteDelegate = std::function<void(engine::GameObject*)>;

    engine::Ref<engine::GameObject> target;
    float percentage = 0;
    float duration = 0;
    int index = 0;
    bool isLoop = false;
    bool isUpdateByPercent = true;
    float runningTime = 0;
    bool reverse = false;
    bool isPaused = false;
    OnActionCompleteDelegate callbackComplete;

    bool isRunning() const { return isRunning_; }

    virtual void InitAction() {}
    virtual void UpdateAction() {}
    virtual void OnActionComplete() {}

    void Run() { isPaused = false; }
    void Pause() { isPaused = true; }
    // The end of one pass: a looping action starts again, any other ends.
    void OnFinish();

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void SetTargetActive(bool on);

private:
    bool isRunning_ = false;
};
