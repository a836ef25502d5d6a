/*
 * Gives views their shared life cycle: Start hides the view if needed and begins the layout
 * passes, LayOut works from child views up to this one, and LayOutInternal runs the layout
 * components of the subtree. Delayed passes and the finish notice go through Invoke, which finds
 * its targets by the names registered in the constructor. The controller is looked up through the
 * ancestors when a view has none of its own, so inner views can report to the screen that holds
 * them. Text, colour and image keys are resolved through shared tables, with blank keys answered
 * here.
 */
#include "uikit/view/UIView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/ColorConfig.h"
#include "foundation/Common.h"
#include "foundation/DataCommon.h"
#include "foundation/ImageRes.h"
#include "foundation/Language.h"
#include "net/AppVersion.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/layout/LayOutUtil.h"
#include "uikit/view/UIVantor.h"

using engine::GameObject;
using engine::RectTransform;

ENGINE_REGISTER_COMPONENT(UIView);

// These strings must match the ones passed to Invoke. The LayOut entry makes a virtual call, so a
// delayed pass runs the derived class's layout.
UIView::UIView() {
    RegisterMethod("LayOut", [this] { LayOut(); });
    RegisterMethod("LayOutInternal", [this] { LayOutInternal(); });
    RegisterMethod("DoUIFinish", [this] { DoUIFinish(); });
}

UIViewController* UIView::controller() const {
    if (controller_) return controller_;
    // Ancestor views without a controller of their own are passed over, and the climb goes on to
    // the root.
    for (GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        if (auto* v = o->GetComponent<UIView>(); v && v->controller_) return v->controller_;
    return nullptr;
}

// Links both ways. A controller without a root object is still linked, and the view then keeps its
// present parent.
void UIView::SetController(UIViewController* con) {
    if (!con) return;
    controller_ = con;
    if (GameObject* root = con->objController.get()) gameObject()->SetParent(root, false);
    con->view = this;
}

// Scale and position are reset after the move, so the view starts at unit scale and zero offset
// under its new parent. An element with a rectangle is placed by its anchors, others by local
// position.
void UIView::SetViewParent(GameObject* obj) {
    GameObject* go = gameObject();
    go->SetParent(obj, false);
    go->set_localScale({1, 1, 1});
    if (auto* rt = go->GetComponent<RectTransform>())
        rt->set_anchoredPosition3D({0, 0, 0});
    else
        go->set_localPosition({0, 0, 0});
}

void UIView::SetParent(UIView* parent) { SetViewParent(parent ? parent->gameObject() : nullptr); }

engine::Camera* UIView::mainCam() const {
    AppSceneBase* root = AppSceneBase::main();
    if (!root) {
        engine::Log::Debug("UIView::AppSceneBase.main==null");
        return nullptr;
    }
    return root->mainCamera.get();
}

// A missing rectangle gives a default Rect, which lets the frame functions below pass on null when
// a parent or the main world is absent.
engine::Rect UIView::GetFrame(const RectTransform* rt) { return rt ? rt->rect() : engine::Rect{}; }

engine::Rect UIView::frame() const { return GetFrame(gameObject()->GetComponent<RectTransform>()); }

engine::Rect UIView::frameParent() const {
    GameObject* p = gameObject()->parent();
    return GetFrame(p ? p->GetComponent<RectTransform>() : nullptr);
}

engine::Rect UIView::frameMainWorld() const {
    AppSceneBase* root = AppSceneBase::main();
    GameObject* w = root ? root->objMainWorld.get() : nullptr;
    return GetFrame(w ? w->GetComponent<RectTransform>() : nullptr);
}

bool UIView::visible() const { return gameObject()->activeSelf(); }

// Layout follows in both directions, so a view being hidden is laid out too.
void UIView::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
    LayOut();
}

engine::Vec2 UIView::GetContentSize() const {
    if (texture) return {texture->width() / 100.0f, texture->height() / 100.0f};
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->size() : engine::Vec2{0, 0};
}

engine::Vec2 UIView::GetBoundSize() const { return UIVantor::GetBoundSizeOfElement(gameObject()); }

engine::Vec2 UIView::GetBoundSizeOfElement(GameObject* obj) { return UIVantor::GetBoundSizeOfElement(obj); }

void UIView::set_boundSize(engine::Vec2 size) {
    engine::Vec2 content = GetContentSize();
    // A view without content has nothing to scale.
    if (content.x != 0 && content.y != 0) {
        // The scale is the wanted size over the content size: content 2 by 1 and a wanted 4 by 3
        // give scale 2 and 3. Depth scale is kept.
        engine::Vec3 s = gameObject()->localScale();
        gameObject()->set_localScale({size.x / content.x, size.y / content.y, s.z});
    }
    LayOut();
}

void UIView::GetChilds(std::vector<GameObject*>& listChild, bool isAll) const {
    UIVantor::GetChilds(gameObject(), listChild, isAll);
}

engine::Canvas* UIView::GetParentCanvas() const { return LayOutUtil::main().GetParentCanvas(gameObject()); }

std::string UIView::GetTextOfKey(const std::string& key) {
    if (Common::isBlankString(key)) return "";
    return Language::main().GetString(key);
}

// A blank key gives opaque black here, whereas GetKeyColor checks its own key first and returns
// the caller's default.
engine::Color UIView::GetColorOfKey(const std::string& key) {
    if (Common::isBlankString(key)) return engine::Color{0, 0, 0, 1};
    return ColorConfig::main().GetColor(key);
}

engine::Color UIView::GetKeyColor(engine::Color def) const {
    if (Common::isBlankString(keyColor)) return def;
    return GetColorOfKey(keyColor);
}

std::string UIView::GetKeyImage() const {
    if (Common::isBlankString(keyImage)) return "";
    return ImageRes::main().GetImage(keyImage);
}

// A delay of 0 becomes 1 second, while 0.5 stays 0.5.
void UIView::OnUIDidFinish(float delay) { Invoke("DoUIFinish", delay <= 0 ? 1.0f : delay); }

void UIView::DoUIFinish() {
    // The controller is looked up when the delay has passed, so a change of parent or controller
    // in the meantime counts.
    UIViewController* con = controller();
    if (con && con->callbackUIFinish) con->callbackUIFinish();
}

// An override must call this base version, or the view loses its store-check hiding and its first
// layout passes.
void UIView::Start() {
    if (isHideWhenAppstoreCheck && !AppVersion::appCheckHasFinished()) gameObject()->SetActive(false);
    LayOut();
    Invoke("LayOut", 0.1f);
    Invoke("LayOut", 0.2f);
}

void UIView::LayOut() {
    // The switch stops the whole pass, including the children and the delayed repeat.
    if (DataCommon::main().disableLayout) return;
    // Child views go first so that this view's layout can rely on their new sizes. Only direct
    // children holding a view are entered here; layout components under plain objects are reached
    // by LayOutInternal.
    for (GameObject* child : gameObject()->children())
        if (auto* v = child->GetComponent<UIView>()) v->LayOut();
    LayOutInternal();
    Invoke("LayOutInternal", 0.1f);
}

void UIView::LayOutObj(GameObject* obj) {
    if (!obj) return;
    // A layout may destroy components later in the list, hence the check before each call.
    for (auto* ly : obj->GetComponents<LayOutBase>())
        if (ly->alive()) ly->LayOut();
}

// The object's own layout components run before the search through the subtree, which includes
// inactive objects.
void UIView::LayOutInternal() {
    LayOutObj(gameObject());
    for (auto* ly : gameObject()->GetComponentsInChildren<LayOutBase>(true))
        if (ly->alive()) ly->LayOut();
}

void UIView::UpdateLanguage() {
    // The views are gathered before any is refreshed, because a refresh may change the hierarchy;
    // those destroyed on the way are skipped. The search starts at the children, so this view does
    // not call itself again.
    std::vector<UIView*> views;
    for (GameObject* child : gameObject()->children()) {
        auto sub = child->GetComponentsInChildren<UIView>(true);
        views.insert(views.end(), sub.begin(), sub.end());
    }
    for (UIView* v : views)
        if (v->alive()) v->UpdateLanguage();
}

// Takes the whole object, not just this component.
void UIView::Destroy() { engine::Destroy(gameObject()); }

// Derived views call this first and then add their own fields. The controller is not among them
// and has to be set at run time.
void UIView::VisitFields(engine::FieldVisitor& v) {
    v("keyText", keyText);
    v("keyColor", keyColor);
    v("keyImage", keyImage);
    v("keyImage2", keyImage2);
    v("keyImageH", keyImageH);
    v("keyImageH2", keyImageH2);
    v("index", index);
    v("id", id);
    v("keyId", keyId);
    v("texture", texture);
    v("isHideWhenAppstoreCheck", isHideWhenAppstoreCheck);
}
