/*
 * Sets up the app's session object and hooks it to two engine events. Waking gathers the day index
 * and the app's identity into one debug line, and a pause notice writes the preferences out.
 */
#include "foundation/AppSession.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/KeptComponent.h"

ENGINE_REGISTER_COMPONENT(AppSession);

AppSession* AppSession::Begin() { return KeptComponent<AppSession>("AppSession"); }

void AppSession::Awake() {
    // The launch is counted by the launch chain (AppPreLoad), once it runs.
    int day = Common::GetDayIndexOfUse();
    // The run count is read as it stands here, so this launch is missing from it while the launch
    // chain has yet to run.
    engine::Log::Debug("App start name=" + Common::GetAppName() + " version=" + Common::GetAppVersion() +
                       " channel=" + Config::main().channel() + " day=" + std::to_string(day) +
                       " run=" + std::to_string(Common::GetRunCount()));
}

// Only the start of a pause saves; the notice with false, on resuming, does nothing.
void AppSession::OnApplicationPause(bool paused) {
    if (paused) engine::Preferences::Save();
}
