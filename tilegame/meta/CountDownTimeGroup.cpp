/*
 * Measures time left against a stored due moment instead of adding up frame times.
 * InitCountDownTimeGroup sets that moment and must come before StartCountDownTime, which only lets
 * Update run Tick. Tick recomputes the remainder, redraws and, at the end, stops itself and calls
 * back.
 */
#include "tilegame/meta/CountDownTimeGroup.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(CountDownTimeGroup);

std::string CountDownTimeGroup::TimeText(float seconds) {
    // Written as a negated test so that NaN also becomes 0, along with negative values.
    if (!(seconds > 0)) seconds = 0;
    const long long h = static_cast<long long>(std::floor(seconds / 3600));
    // For 3725 s, h is 1 and rest is 125, which gives m = 2 and s = 5.
    const long long rest = static_cast<long long>(std::floor(seconds - 3600.0 * h));
    const long long m = rest / 60, s = rest - 60 * m;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
    return buf;
}

void CountDownTimeGroup::InitCallBack(std::function<void(COUNTDOWN_TIME_TYPE)> callback) {
    // An empty callback is replaced by one that does nothing, so Tick can call it unchecked.
    CountDownTimeGroup_Callback = callback ? std::move(callback) : [](COUNTDOWN_TIME_TYPE) {};
}

void CountDownTimeGroup::InitCountDownTimeGroup(float seconds) {
    initTime = countTime = seconds;
    dueMillis_ = engine::Clock::UtcNowMillis() + static_cast<int64_t>(std::llround(seconds * 1000.0));
    ShowTime();
}

// Does not move the due moment: time spent between Init and Start, or while stopped, still counts
// as elapsed.
void CountDownTimeGroup::StartCountDownTime() {
    isStartCountTime = true;
    lastCountDownTime = countTime;
}

void CountDownTimeGroup::Update() {
    if (isStartCountTime) Tick();
}

void CountDownTimeGroup::Tick() {
    countTime = static_cast<float>(dueMillis_ - engine::Clock::UtcNowMillis()) / 1000.0f;
    // The text is rebuilt only after a change of at least 0.1 s, while the fill below is updated
    // on each tick.
    if (UseText && std::fabs(lastCountDownTime - countTime) >= 0.1f) {
        lastCountDownTime = countTime;
        ShowTime();
    }
    if (UseImage) ShowTime();
    if (countTime <= 0) {
        // The last step usually overshoots below 0, so the time is clamped and drawn again. The
        // running flag is cleared before the callback, which may therefore start a new countdown.
        countTime = 0;
        ShowTime();
        isStartCountTime = false;
        engine::Log::Debug("CountDownTimeGroup: END");
        CountDownTimeGroup_Callback(COUNTDOWN_TIME_TYPE::END);
    }
}

void CountDownTimeGroup::ShowTime() {
    if (UseText)
        if (engine::Text* t = timeTxt.get()) t->text = TimeText(countTime);
    if (UseImage)
        if (engine::Image* img = timeImg.get()) img->set_fillAmount(initTime > 0 ? countTime / initTime : 0);
}

void CountDownTimeGroup::VisitFields(engine::FieldVisitor& v) {
    v("UseText", UseText);
    v("timeTxt", timeTxt);
    v("UseImage", UseImage);
    v("timeImg", timeImg);
    v("initTime", initTime);
    v("countTime", countTime);
    v("lastCountDownTime", lastCountDownTime);
    v("isStartCountTime", isStartCountTime);
}
