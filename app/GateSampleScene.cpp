/*
 * Opens the parental gate over a sample root and counts the openings and the right answers. The
 * start of the app and the "OpenGate" message share one method, and the counters are visited as
 * fields so that they can be read from outside.
 */
#include "app/GateSampleScene.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"
#include "uikit/controller/SampleViewController.h"

void GateSampleRoot::Awake() {
    AppSceneBase::Awake();
    RegisterMessage("OpenGate", [this](const std::string&) { OpenGate(); });
}

void GateSampleRoot::RunApp() {
    // The root controller is set first because the gate opens over it.
    SetRootViewController(&SampleViewController::main());
    OpenGate();
}

void GateSampleRoot::OpenGate() {
    auto& gate = ParentGateViewController::main();
    gate.Show(nullptr, nullptr);
    ++gateOpens;
    // The gate's controller is shared, so its callback holds a Ref and checks it instead of
    // relying on this root still being there.
    engine::Ref<GateSampleRoot> self(this);
    if (UIParentGate* ui = gate.ui.get())
        ui->callbackClose = [self](UIParentGate*, bool isRight) {
            if (GateSampleRoot* r = self.get(); r && isRight) ++r->gateRightAnswers;
        };
}

void GateSampleRoot::VisitFields(engine::FieldVisitor& v) {
    AppSceneBase::VisitFields(v);
    v("gateOpens", gateOpens);
    v("gateRightAnswers", gateRightAnswers);
}

void RegisterGateSampleScene() {
    // The static registers the component on the first call only; the scene registration below runs
    // on every call.
    static const bool registered = engine::ComponentRegistry::Register<GateSampleRoot>();
    (void)registered;
    engine::RegisterTemplateScene("GateSample", -1, "Samples/Gate/GateSample");
}
