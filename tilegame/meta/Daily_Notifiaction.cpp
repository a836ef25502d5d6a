/*
 * Runs a named step once per installation's stored preferences: Awake registers the step, and
 * Start checks the key, writes it and invokes the step by name after a delay.
 */
#include "tilegame/meta/Daily_Notifiaction.h"

#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(Daily_Notifiaction);

void Daily_Notifiaction::Awake() {
    RegisterMethod("ScheduleRepeatLocalNotification", [this] { ScheduleRepeatLocalNotification(); });
}

void Daily_Notifiaction::Start() {
    // The key's presence is what counts; its value is not read.
    if (Preferences::HasKey(kKeyInvoked)) return;
    Preferences::SetInt(kKeyInvoked, 0);
    // Saved before the delayed call, so quitting within that second still uses up the first run.
    Preferences::Save();
    Invoke("ScheduleRepeatLocalNotification", 1);
}

void Daily_Notifiaction::VisitFields(FieldVisitor& v) {
    v("repeatTitle", repeatTitle);
    v("repeatSubtitle", repeatSubtitle);
    v("repeatMessage", repeatMessage);
    v("repeatCategoryId", repeatCategoryId);
    v("repeatDelayHours", repeatDelayHours);
    v("repeatDelayMinutes", repeatDelayMinutes);
    v("repeatDelaySeconds", repeatDelaySeconds);
    v("scheduleCalls", scheduleCalls);
}
