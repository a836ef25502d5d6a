#pragma once
// "GateSample", reachable by name only: its own scene root over the screen
// template, with the parental gate opened over it the way every caller
// opens it. The root counts the gate's answers; the message "OpenGate" to
// the object "GateSample" opens the gate again.
#include "foundation/AppSceneBase.h"

class GateSampleRoot : public AppSceneBase {
    ENGINE_COMPONENT(GateSampleRoot)
public:
    int gateOpens = 0, gateRightAnswers = 0;

    void Awake() override;
    void RunApp() override;
    void OpenGate();
    void VisitFields(engine::FieldVisitor& v) override;
};

void RegisterGateSampleScene();
