#pragma once
// A countdown shown as "HH:MM:SS" (UseText) and as a fill from 1 to 0
// (UseImage). It counts toward a due moment on the engine's clock
// (engine::Clock), so a paused or backgrounded app shows the right time when
// it comes back; at 0 it stops and runs its end action with END.
//
//   group->InitCallBack([this](COUNTDOWN_TIME_TYPE) { ShowSpinButton(); });
//   group->InitCountDownTimeGroup(3725);   // shows 01:02:05
//   group->StartCountDownTime();
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CountDownTimeGroup : public engine::Component {
    ENGINE_COMPONENT(CountDownTimeGroup)
public:
    bool UseText = true;
    engine::Ref<engine::Text> timeTxt;
    bool UseImage = false;
    engine::Ref<engine::Image> timeImg;
    float initTime = 0, countTime = 0, lastCountDownTime = 0;
    bool isStartCountTime = false;
    std::function<void(COUNTDOWN_TIME_TYPE)> CountDownTimeGroup_Callback = [](COUNTDOWN_TIME_TYPE) {};

    // "{0:00}:{1:00}:{2:00}" of the whole hours, minutes and seconds.
    static std::string TimeText(float seconds);

    void InitCallBack(std::function<void(COUNTDOWN_TIME_TYPE)> callback);
    void InitCountDownTimeGroup(float seconds);
    void StartCountDownTime();
    void StopCountDownTime() { isStartCountTime = false; }
    // One step: the time left from the clock, drawn, and the end at 0.
    void Tick();

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowTime();
    int64_t dueMillis_ = 0;
};
