/*
 * Creates the capture page controllers on first use and forms the template keys that depend on the
 * game type. Each main() goes through Singleton, which runs Init before handing the controller
 * out, so the template is looked up early while the view is made later, in CreateUI.
 */
#include "tools/screenshot/pages/CapturePageControllers.h"

#include "foundation/Config.h"

namespace {

template <class T>
T& Singleton() {
    // One static per T, set up on the first call only. The object is never deleted, so references
    // to it stay valid.
    static T* instance = [] {
        auto* c = new T();
        c->Init();
        return c;
    }();
    return *instance;
}

}  // namespace

AdHomeViewController& AdHomeViewController::main() { return Singleton<AdHomeViewController>(); }
IconViewController& IconViewController::main() { return Singleton<IconViewController>(); }
CopyRightViewController& CopyRightViewController::main() { return Singleton<CopyRightViewController>(); }
AdHomeViewControllerCmd& AdHomeViewControllerCmd::main() { return Singleton<AdHomeViewControllerCmd>(); }
IconViewControllerCmd& IconViewControllerCmd::main() { return Singleton<IconViewControllerCmd>(); }
CopyRightViewControllerCmd& CopyRightViewControllerCmd::main() { return Singleton<CopyRightViewControllerCmd>(); }

// The key is formed when Init runs: a game type name of "Florp" gives "UIAdHomeFlorp".
std::string AdHomeViewController::GetPrefabName() const { return "UIAdHome" + Config::main().GameTypeName(); }
std::string IconViewController::GetPrefabName() const { return "UIIcon" + Config::main().GameTypeName(); }

void AdHomeViewController::LayOutView() {
    CapturePageController::LayOutView();
    engine::Log::Debug("AdHomeViewController LayOutView ");
}

void AdHomeViewControllerCmd::LayOutView() {
    CapturePageController::LayOutView();
    engine::Log::Debug("AdHomeViewControllerCmd LayOutView ");
}
