#pragma once
// An automatic clicker for tests: each RunAuto reports a click to its
// listener at once, a press after autoClickTime and a release 0.01 s later,
// and schedules the next RunAuto until autoClickCount clicks were made.
// Nothing starts the first RunAuto; a test or tool calls it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoClick;

class IAutoClickDelegate {
public:
    virtual ~IAutoClickDelegate() = default;
    virtual void OnAutoClickDidClick(AutoClick* clicker) = 0;
    virtual void OnAutoClickClickDown(AutoClick* clicker) = 0;
    virtual void OnAutoClickClickUp(AutoClick* clicker) = 0;
};

class AutoClick : public engine::Component {
    ENGINE_COMPONENT(AutoClick)
public:
    // The listener; its owner clears it before the listener goes.
    IAutoClickDelegate* iDelegate = nullptr;
    int autoClickCount = 200;
    int autoIndex = 0;
    float autoClickTime = 0.6f;

    void Awake() override;
    void RunAuto();
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine ReportLater(int index, double delay, bool down);
};
