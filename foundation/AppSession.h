#pragma once
// The framework's part of one run of the app, on an object kept across
// scenes: at start it records the day of use and logs who the app is (the
// launch chain counts the launch, the scene root empties the cache); on the pause
// notice (the app going to the background, where it may be killed) it saves
// the stored preferences.
#include "engine/core/Component.h"

class AppSession : public engine::Component {
    ENGINE_COMPONENT(AppSession)
public:
    // Makes the session object once per run; later calls give the same one.
    static AppSession* Begin();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
