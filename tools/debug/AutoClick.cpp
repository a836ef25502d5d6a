/*
 * Produces timed clicks by having RunAuto start two delayed reports and then schedule itself by
 * name, which requires Awake to have registered that name.
 */
#include "tools/debug/AutoClick.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(AutoClick);

void AutoClick::Awake() { RegisterMethod("RunAuto", [this] { RunAuto(); }); }

engine::Routine AutoClick::ReportLater(int index, double delay, bool down) {
    co_await engine::WaitSeconds(delay);
    // The listener is tested after the wait, as it may have been cleared meanwhile.
    if (!iDelegate) co_return;
    engine::Log::Debug("autoclick MouseClickDown idx =" + std::to_string(index));
    if (down) iDelegate->OnAutoClickClickDown(this);
    else iDelegate->OnAutoClickClickUp(this);
}

void AutoClick::RunAuto() {
    StartRoutine(ReportLater(autoIndex, autoClickTime, true));
    StartRoutine(ReportLater(autoIndex, autoClickTime + 0.01, false));
    if (iDelegate) iDelegate->OnAutoClickDidClick(this);
    ++autoIndex;
    // With the default 0.6 s, the press comes at 0.6, the release at 0.61 and the next run at
    // 0.62.
    if (autoIndex < autoClickCount) Invoke("RunAuto", autoClickTime + 0.02f);
}

void AutoClick::VisitFields(engine::FieldVisitor& v) {
    v("autoClickCount", autoClickCount);
    v("autoIndex", autoIndex);
    v("autoClickTime", autoClickTime);
}
