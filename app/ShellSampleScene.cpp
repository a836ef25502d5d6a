/*
 * Opens the share, comment, shop and pay screens over a sample root controller, each on a message
 * that leads to the method of the same name. The two pickers report back through callbacks that
 * store the picked item's source in the root, where VisitFields exposes it. The shop and the pay
 * grid leave nothing behind in the root.
 */
#include "app/ShellSampleScene.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "foundation/DataApp.h"
#include "foundation/PrefabCache.h"
#include "screens/pickers/CommentViewController.h"
#include "screens/pickers/ShareViewController.h"
#include "screens/shop/ShopViewController.h"
#include "screens/shop/UIPay.h"
#include "uikit/controller/SampleViewController.h"
#include "uikit/view/UIVantor.h"

// The handlers ignore the message's text; its name alone chooses the screen.
void ShellSampleRoot::Awake() {
    AppSceneBase::Awake();
    RegisterMessage("OpenShare", [this](const std::string&) { OpenShare(); });
    RegisterMessage("OpenComment", [this](const std::string&) { OpenComment(); });
    RegisterMessage("OpenShop", [this](const std::string&) { OpenShop(); });
    RegisterMessage("OpenPay", [this](const std::string&) { OpenPay(); });
}

void ShellSampleRoot::RunApp() { SetRootViewController(&SampleViewController::main()); }

void ShellSampleRoot::OpenShare() {
    // The picker's controller is shared and keeps the callback, so it holds a Ref and does nothing
    // once this root is gone.
    engine::Ref<ShellSampleRoot> self(this);
    // Set before Show, so that a pick cannot come before its callback. A null item leaves the last
    // pick as it was.
    ShareViewController::main().callBackClick = [self](ItemInfo* item) {
        if (ShellSampleRoot* r = self.get(); r && item) r->lastShare = item->source;
    };
    ShareViewController::main().Show();
}

void ShellSampleRoot::OpenComment() {
    engine::Ref<ShellSampleRoot> self(this);
    CommentViewController::main().callBackClick = [self](ItemInfo* item) {
        if (ShellSampleRoot* r = self.get(); r && item) r->lastComment = item->source;
    };
    CommentViewController::main().Show();
}

void ShellSampleRoot::OpenShop() { ShopViewController::main().Show(); }

// Places the pay grid straight from its template, without a view controller of its own, and stops
// with a logged error when the template cannot be loaded.
void ShellSampleRoot::OpenPay() {
    auto tpl = PrefabCache::main().Load("Prefab/Pay/UIPay");
    if (!tpl) {
        engine::Log::Error("ShellSample: no pay grid template");
        return;
    }
    // The grid goes under the root controller's object when there is one, and under the main
    // canvas otherwise.
    engine::GameObject* parent = rootViewController ? rootViewController->objController.get() : nullptr;
    if (!parent) parent = DataApp::main().mainCanvas();
    // The copy takes over the template's rectangle after it has been parented. When no view comes
    // back, this step is skipped.
    if (UIView* v = UIVantor::Instantiate(*tpl, parent)) UIViewController::ClonePrefabRectTransform(*tpl, v->gameObject());
}

void ShellSampleRoot::VisitFields(engine::FieldVisitor& v) {
    AppSceneBase::VisitFields(v);
    v("lastShare", lastShare);
    v("lastComment", lastComment);
}

void RegisterShellSampleScene() {
    // The component is registered on the first call only.
    static const bool registered = engine::ComponentRegistry::Register<ShellSampleRoot>();
    (void)registered;
    engine::RegisterTemplateScene("ShellSample", -1, "Samples/Shell/ShellSample");
}
