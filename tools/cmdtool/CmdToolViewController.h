#pragma once
// The root controller of the command-line job mode: its view runs the one
// job of the job file (tools/cmdtool/CmdToolData.h); rendering jobs push
// their page onto this controller.
#include <memory>

#include "uikit/controller/NaviViewController.h"

namespace engine {
class Template;
}

class UICmdTool;

class CmdToolViewController : public NaviViewController {
public:
    static constexpr const char* kTemplateKey = "UICmdTool";
    static CmdToolViewController& main();

    CmdToolViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UICmdTool> ui;

    void ViewDidLoad() override;
    void CreateUI();
};
