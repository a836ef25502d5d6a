#pragma once
// A display-only countdown: every real second it shows TIME_START minus the
// whole seconds since the app started (TIME_START itself once that is 0 or
// less), as "HH:MM:SS". Nothing is stored.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class CountDownTimeGroupFake : public engine::Component {
    ENGINE_COMPONENT(CountDownTimeGroupFake)
public:
    engine::Ref<engine::Text> txtTime;
    int TIME_START = 171600;  // 47:40:00

    // The seconds shown at `secondsSinceStart`.
    static long long Shown(int timeStart, double secondsSinceStart);

    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine Run();
};
