/*
 * Loops a routine that rewrites one text every real second. The value depends only on the app's
 * running time, so disabling and enabling the object does not restart it.
 */
#include "tilegame/meta/CountDownTimeGroupFake.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(CountDownTimeGroupFake);

long long CountDownTimeGroupFake::Shown(int timeStart, double secondsSinceStart) {
    // Rounds the remainder down: a start of 100 shows 99 at 0.5 s, and at 99.5 s the 0 is replaced
    // by 100.
    const long long t = static_cast<long long>(std::floor(timeStart - secondsSinceStart));
    return t <= 0 ? timeStart : t;
}

void CountDownTimeGroupFake::OnEnable() {
    if (gameObject()->activeInHierarchy()) StartRoutine(Run());
}

engine::Routine CountDownTimeGroupFake::Run() {
    for (;;) {
        if (engine::Text* t = txtTime.get())
            t->text = ConfigTile::FormatTime(Shown(TIME_START, engine::Time::realtimeSinceStartup()));
        co_await engine::WaitRealSeconds(1.0);
    }
}

void CountDownTimeGroupFake::VisitFields(engine::FieldVisitor& v) {
    v("txtTime", txtTime);
    v("TIME_START", TIME_START);
}
