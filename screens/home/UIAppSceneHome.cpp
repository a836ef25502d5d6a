/*
 * Runs the home as a component of a scene: Awake brings in the side bar, Start lays out, and Play,
 * registered by name in the constructor, loads another scene. The second view sets its own
 * visibility from the review state when it starts.
 */
#include "screens/home/UIAppSceneHome.h"

#include "engine/core/Engine.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "foundation/PrefabCache.h"
#include "net/AppVersion.h"
#include "screens/home/UIHomeSideBarVantorSDK.h"
#include "uikit/view/UIVantor.h"

ENGINE_REGISTER_COMPONENT(UIAppSceneHome);
ENGINE_REGISTER_COMPONENT(UIAppCheckFinish);

UIAppSceneHome::UIAppSceneHome() { RegisterMethod("OnClickBtnPlay", [this] { OnClickBtnPlay(); }); }

void UIAppSceneHome::Awake() {
    UIView::Awake();
    LoadSideBar();
}

void UIAppSceneHome::LoadSideBar() {
    // The reference is also a visited field, so a bar that is already set is kept and no second
    // one is made.
    if (uiHomeSideBar) return;
    auto tpl = PrefabCache::main().LoadByKey(kKeySideBar);
    if (!tpl) return;
    if (UIView* v = UIVantor::Instantiate(*tpl, gameObject())) uiHomeSideBar = dynamic_cast<UIHomeSideBarVantorSDK*>(v);
}

void UIAppSceneHome::Start() {
    UIView::Start();
    LayOut();
}

void UIAppSceneHome::OnClickBtnPlay() { engine::Engine::Get().LoadScene(kPlayScene); }

void UIAppSceneHome::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("uiHomeSideBar", uiHomeSideBar);
}

void UIAppCheckFinish::Awake() {
    UIView::Awake();
    LayOut();
}

void UIAppCheckFinish::Start() {
    UIView::Start();
    LayOut();
    // The state is read once, so a review ending later does not show this object by itself.
    gameObject()->SetActive(AppVersion::appCheckHasFinished());
}
