#pragma once
// The parental gate's popup controller. Callers show it with no parent and
// no delegate, then set ui->callbackClose, and go on only on true.
#include <memory>

#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UIParentGate;

class ParentGateViewController : public PopViewController {
public:
    static constexpr const char* kPrefab = "Prefab/ParentGate/UIParentGate";

    static ParentGateViewController& main();

    ParentGateViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIParentGate> ui;
    // Which of a caller's items asked for the gate.
    int index = 0;

    void ViewDidLoad() override;
    void CreateUI();
};
