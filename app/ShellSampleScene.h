#pragma once
// "ShellSample", reachable by name only: its own scene root over the screen
// template, from which the shell's pickers and shop screens open as their
// openers open them. Messages to the object "ShellSample": "OpenShare",
// "OpenComment", "OpenShop", "OpenPay" (the pay grid, which nothing in the
// app opens). The root records the last pick of each picker.
#include <string>

#include "foundation/AppSceneBase.h"

class ShellSampleRoot : public AppSceneBase {
    ENGINE_COMPONENT(ShellSampleRoot)
public:
    std::string lastShare, lastComment;

    void Awake() override;
    void RunApp() override;
    void OpenShare();
    void OpenComment();
    void OpenShop();
    void OpenPay();
    void VisitFields(engine::FieldVisitor& v) override;
};

void RegisterShellSampleScene();
