#pragma once
// A sample scene of the store-version check, reachable by name only:
//   "NetSample"  starts `AppVersion::StartParseVersion` on its first frame
//                the way the launch chain does (waiting for the report while
//                review is on, not waiting once it is over), shows the check's
//                state, and has a button that opens the channel's rating page
//                (`AppVersion::GotoComment`, a market intent on Android).
// The scene brings the HTTP clients along when no scene root carries them.
#include <string>

#include "engine/core/Component.h"

class NetSampleDriver : public engine::Component {
    ENGINE_COMPONENT(NetSampleDriver)
public:
    // Reports of the check that reached this scene, and the state shown.
    int reports = 0;
    bool reviewOver = false;
    bool waitedForReport = false;
    std::string storeVersion;

    void Start() override;
    void Update() override;
    void OpenStorePage();
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Show();
};

void RegisterNetSampleScene();
