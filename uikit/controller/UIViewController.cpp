/*
 * Manages a screen whose root object can be destroyed and built again while the controller itself
 * lives on. SetViewParent creates the root if there is none, attaches it and lays it out; creation
 * records the canvas size and then calls ViewDidLoad, where subclasses add their content.
 * DestroyObjController reverses this and clears the references, so the next SetViewParent starts
 * afresh. LayOutView can run at many points on the way and does nothing until the root has a
 * parent.
 */
#include "uikit/controller/UIViewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/DataApp.h"
#include "foundation/Device.h"
#include "uikit/controller/ScriptController.h"
#include "uikit/view/UIVantor.h"
#include "uikit/view/UIView.h"

using engine::GameObject;
using engine::Log;
using engine::RectTransform;

// name copies the string before className_ moves it away. Members are initialised in declaration
// order, so name has to be declared first.
UIViewController::UIViewController(std::string className) : name(className), className_(std::move(className)) {
    Log::Debug("new UIViewController");
}

void UIViewController::SetViewParent(GameObject* obj) {
    if (!objController.get()) CreateObjController();
    GameObject* root = objController.get();
    // Without a root there is nothing to attach or lay out.
    if (!root) return;
    root->SetParent(obj, false);
    root->set_localScale({1, 1, 1});
    auto* rt = RectTransform::Of(root);
    rt->set_anchoredPosition3D({0, 0, 0});
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
    // Has to follow SetParent, since the layout depends on which parent the root has.
    LayOutView();
}

void UIViewController::CreateObjController() {
    if (objController.get()) return;
    GameObject* root = GameObject::Create(className_, nullptr);
    FillParent(RectTransform::Of(root));
    auto* sc = root->AddComponent<ScriptController>();
    sc->controller = this;
    scriptController = sc;
    // Set before ViewDidLoad, because overrides build their content under this root.
    objController = root;
    AppSceneBase* scene = AppSceneBase::main();
    // The root has no parent yet, so this only stores the size and the layout inside it returns
    // early. SetViewParent does the first real layout. With no scene the size is 0 by 0.
    UpdateCanvasSize(scene ? scene->sizeCanvas : engine::Vec2{0, 0});
    ViewDidLoad();
}

void UIViewController::UpdateCanvasSize(engine::Vec2 size) {
    sizeCanvas = size;
    LayOutView();
}

void UIViewController::DestroyObjController() {
    Log::Debug("UIViewController.DestroyObjController");
    // Called while the root still exists, so an override can still reach its objects. It is called
    // even if there was no root.
    ViewDidUnLoad();
    if (GameObject* root = objController.get()) engine::Destroy(root);
    objController = nullptr;
    scriptController = nullptr;
    view = nullptr;
}

void UIViewController::AddView(UIView* v) {
    if (GameObject* root = objController.get(); root && v) v->gameObject()->SetParent(root, false);
}

void UIViewController::UpdateName(const std::string& str) {
    name = str;
    if (GameObject* root = objController.get()) root->set_name(str);
}

engine::Camera* UIViewController::mainCam() const {
    AppSceneBase* scene = AppSceneBase::main();
    return scene ? scene->mainCamera.get() : nullptr;
}

void UIViewController::ClonePrefabRectTransform(GameObject* objPrefab, GameObject* obj) {
    UIVantor::ClonePrefabRectTransform(objPrefab, obj);
}

void UIViewController::ClonePrefabRectTransform(const engine::Template& tpl, GameObject* obj) {
    UIVantor::ClonePrefabRectTransform(tpl, obj);
}

void UIViewController::ViewDidLoad() {
    Log::Debug("UIViewController:ViewDidLoad");
    ++viewDidLoadCount;
    isActive = true;
    // An override that calls this base version first has no views under the root yet, so views it
    // adds later are not reached by this pass.
    UpdateLanguage();
}

void UIViewController::ViewDidUnLoad() {
    ++viewDidUnLoadCount;
    isActive = false;
}

void UIViewController::LayOutView() {
    GameObject* root = objController.get();
    if (!root || !root->parent()) return;
    auto* rt = RectTransform::Of(root);
    // Only a root placed straight on the main canvas keeps clear of the
    // system bars: a root inside another controller's root sits in a parent
    // that is inset already.
    if (root->parent() != DataApp::main().mainCanvas())
        FillParent(rt);
    else
        InsetBySafeArea(rt, sizeCanvas);
}

void UIViewController::FillParent(RectTransform* rt) {
    // Anchors at opposite corners of the parent with zero offsets make the rectangle follow the
    // parent's size.
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
}

// Stretches over the parent, then pulls each edge in by the device's offset converted to canvas
// units. The upper corner takes negative values because it moves inward: top 40, bottom 20 and no
// side offsets give offsetMin (0, 20) and offsetMax (0, -40), which is 60 less height.
void UIViewController::InsetBySafeArea(RectTransform* rt, engine::Vec2 sizeCanvas) {
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    float top = Common::ScreenToCanvasHeigt(sizeCanvas, Device::offsetTop);
    float bottom = Common::ScreenToCanvasHeigt(sizeCanvas, Device::offsetBottom);
    float left = Common::ScreenToCanvasWidth(sizeCanvas, Device::offsetLeft);
    float right = Common::ScreenToCanvasWidth(sizeCanvas, Device::offsetRight);
    Log::Debug("LayOutView oft_top=" + std::to_string(top) + " oft_bottom=" + std::to_string(bottom));
    rt->set_offsetMin({left, bottom});
    rt->set_offsetMax({-right, -top});
}

void UIViewController::UpdateLanguage() {
    Log::Debug(" UpdateLanguage enter");
    Log::Debug(" UpdateLanguage 2");
    GameObject* root = objController.get();
    if (!root) return;
    // Views of a controller nested under this root are found here as well.
    for (UIView* v : root->GetComponentsInChildren<UIView>(true)) {
        // A view on the root object itself is passed over; only those below it are told.
        if (v->gameObject() == root) continue;
        Log::Debug(" UpdateLanguage child.name=" + v->gameObject()->name());
        v->UpdateLanguage();
    }
}

// Returns null if the template, the root or the view is missing, so callers must check. It
// therefore works only once the root exists, as it does in ViewDidLoad.
UIView* UIViewController::CreateViewFromTemplate(const engine::Template* tpl) {
    GameObject* root = objController.get();
    if (!tpl || !root) return nullptr;
    UIView* v = UIVantor::Instantiate(*tpl, root);
    if (!v) return nullptr;
    v->SetController(this);
    // Applied after the view has been placed under the root, using the template's own rectangle.
    ClonePrefabRectTransform(*tpl, v->gameObject());
    return v;
}
