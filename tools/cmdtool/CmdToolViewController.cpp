#include "tools/cmdtool/CmdToolViewController.h"

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/PrefabCache.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/cmdtool/UICmdTool.h"

CmdToolViewController& CmdToolViewController::main() {
    static CmdToolViewController* instance = [] {
        auto* c = new CmdToolViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

CmdToolViewController::CmdToolViewController() : NaviViewController("CmdToolViewController") {}

void CmdToolViewController::Init() { uiPrefab = PrefabCache::main().LoadByKey(kTemplateKey); }

void CmdToolViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    CmdToolData::main().isCmdToolMode = true;
    CreateUI();
}

void CmdToolViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    // The bar of its own stack stays hidden: the window is saved as it is.
    HideNavibar(true);
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UICmdTool*>(v);
    if (ui) return;
    // Without its view no job would ever run: end the program instead of waiting.
    CmdToolData::main().Finish(false, std::string("no view template ") + kTemplateKey);
}
