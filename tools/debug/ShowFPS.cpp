/*
 * Counts Update calls and sums unscaled time until the window fpsMeasuringDelta is exceeded, then
 * turns both into a rate and opens the next window. The label is submitted again on each Update
 * with the latest rate, so it reads 0.0 until the first window closes.
 */
#include "tools/debug/ShowFPS.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/OverlayGui.h"
#include "foundation/Platform2.h"

ENGINE_REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Start() { timePassed = 0; }

void ShowFPS::Update() {
    // Real frame time: the rate stays right while the game is paused.
    ++m_FrameCount;
    timePassed += engine::Time::unscaledDeltaTime();
    if (timePassed > fpsMeasuringDelta) {
        // 121 frames in 2.02 s give about 59.9; dividing by the time really passed, not by the
        // window length, accounts for the overshoot.
        m_FPS = m_FrameCount / timePassed;
        m_FrameCount = 0;
        timePassed = 0;
    }
    int fontSize = Platform2::isiOS || Platform2::isAndroid ? 40 : 20;
    float x = static_cast<float>(engine::Screen::width() / 2 - 40);
    engine::OverlayGui::Label({x, 0, 200, 200}, LabelText(), engine::Color{1, 0, 0, 1}, fontSize);
}

std::string ShowFPS::LabelText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "FPS: %.1f", static_cast<double>(m_FPS));
    return buf;
}

void ShowFPS::VisitFields(engine::FieldVisitor& v) {
    v("fpsMeasuringDelta", fpsMeasuringDelta);
    v("timePassed", timePassed);
    v("m_FrameCount", m_FrameCount);
    v("m_FPS", m_FPS);
}
