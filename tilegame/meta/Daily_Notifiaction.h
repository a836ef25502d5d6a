#pragma once
// The first-run hook of a daily local notification. On the first run of the
// app (no stored "Is_Notification_Invoked") it stores 0 under that key and, a
// second later, calls ScheduleRepeatLocalNotification, which schedules
// nothing: this build has no local notifications. Later runs do nothing.
#include <string>

#include "engine/core/Component.h"

class Daily_Notifiaction : public engine::Component {
    ENGINE_COMPONENT(Daily_Notifiaction)
public:
    static constexpr const char* kKeyInvoked = "Is_Notification_Invoked";

    std::string repeatTitle = "Demo Repeat Notification";
    std::string repeatSubtitle = "Demo Repeat Notification Subtitle";
    std::string repeatMessage = "Demo repeat notification message";
    std::string repeatCategoryId;
    int repeatDelayHours = 0;
    int repeatDelayMinutes = 0;
    int repeatDelaySeconds = 0;

    // How often the schedule step ran (it schedules nothing).
    int scheduleCalls = 0;

    void ScheduleRepeatLocalNotification() { ++scheduleCalls; }

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
