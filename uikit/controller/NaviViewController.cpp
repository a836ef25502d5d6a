/*
 * Keeps a list of screens and shows the last one in a content holder, with a bar above that
 * follows it. Push, Replace and Pop edit the list and then go through UpdateController, which
 * destroys the root on show, builds the new top's and refreshes the bar. Screens pushed before
 * this controller has its own root just wait in the list, and ViewDidLoad shows the top one. The
 * list holds plain pointers that nothing here deletes, so a screen must outlive its place in it.
 */
#include "uikit/controller/NaviViewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PrefabCache.h"
#include "uikit/controller/UINaviBar.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewPop.h"
#include "uikit/view/UIVantor.h"

using engine::GameObject;
using engine::RectTransform;

GameObject* CreateContentHolder(GameObject* parent) {
    GameObject* go = GameObject::Create("Content", parent);
    UIViewController::FillParent(RectTransform::Of(go));
    return go;
}

NaviViewController::NaviViewController(std::string className) : UIViewController(std::move(className)) {}

void NaviViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    engine::Log::Debug("NaviViewController:ViewDidLoad");
    CreateContent();
    CreateBar();
    // Comes last because it needs both the content holder and the bar; it also shows a screen that
    // was pushed before they existed.
    UpdateController();
}

void NaviViewController::CreateContent() {
    if (GameObject* root = objController.get()) objContent = CreateContentHolder(root);
}

void NaviViewController::CreateBar() {
    GameObject* root = objController.get();
    if (!root) return;
    auto tpl = PrefabCache::main().Load("App/Prefab/NaviBar/UINaviBar");
    // The template under "App/" wins when there is one, and this path is the fallback.
    if (!tpl) tpl = PrefabCache::main().Load("Prefab/NaviBar/UINaviBar");
    if (!tpl) {
        // The stack works without a bar, since each later use of uiNaviBar checks for null.
        engine::Log::Warning("NaviViewController: no navigation bar template");
        return;
    }
    GameObject* go = tpl->Instantiate(root);
    auto* bar = go ? go->GetComponent<UINaviBar>() : nullptr;
    if (!bar) {
        if (go) engine::Destroy(go);
        return;
    }
    uiNaviBar = bar;
    // The callback captures this controller, so the controller must outlive the bar.
    bar->callbackBackClick = [this](UINaviBar* b) { OnUINaviBarClickBack(b); };
    ClonePrefabRectTransform(*tpl, go);
}

void NaviViewController::Push(UIViewController* controller) {
    if (!controller) return;
    listController.push_back(controller);
    controller->type = Type::NAVIBAR;
    controller->naviController = this;
    UpdateController();
}

void NaviViewController::Replace(UIViewController* controller) {
    if (!controller) return;
    // The replaced screen's root is still alive here. UpdateController can destroy it because
    // rootController, not the list, remembers what is on show.
    if (!listController.empty()) listController.pop_back();
    listController.push_back(controller);
    controller->type = Type::NAVIBAR;
    controller->naviController = this;
    UpdateController();
}

void NaviViewController::Pop() {
    if (listController.empty()) return;
    DestroyController();
    listController.pop_back();
    // After the last screen has gone this returns at once, leaving the content empty and the bar
    // as it was.
    UpdateController();
}

void NaviViewController::DestroyController() {
    if (rootController) rootController->DestroyObjController();
    rootController = nullptr;
}

// Rebuilds the top screen even if it was already on show. With no content holder yet,
// rootController stays null and only the bar, if there is one, is updated.
void NaviViewController::UpdateController() {
    if (listController.empty()) return;
    DestroyController();
    UIViewController* top = listController.back();
    if (GameObject* content = objContent.get()) {
        top->SetViewParent(content);
        rootController = top;
    }
    if (UINaviBar* bar = uiNaviBar.get()) {
        // One screen has nothing to go back to: 1 < 2 hides the button, while a second screen
        // makes 2 < 2 false and shows it.
        bar->HideBtnBack(listController.size() < 2);
        bar->UpdateTitle(top->title);
    }
}

void NaviViewController::HideNavibar(bool isHide) {
    if (UINaviBar* bar = uiNaviBar.get()) bar->gameObject()->SetActive(!isHide);
}

void NaviViewController::ShowTitle(bool isShow) {
    if (UINaviBar* bar = uiNaviBar.get()) bar->ShowTitle(isShow);
}

void NaviViewController::UpdateTitle(const std::string& t) {
    if (UINaviBar* bar = uiNaviBar.get()) bar->UpdateTitle(t);
}

void NaviViewController::LayOutView() {
    // Goes from the outside in, so that the shown screen is laid out inside a holder that already
    // has its new size.
    UIViewController::LayOutView();
    if (GameObject* content = objContent.get()) FillParent(RectTransform::Of(content));
    if (rootController) rootController->LayOutView();
}

void NaviViewController::UpdateLanguage() {
    UIViewController::UpdateLanguage();
    if (UINaviBar* bar = uiNaviBar.get()) bar->UpdateLanguage();
}

// Popups are searched from the newest back, passing over those already closing, and one call
// closes at most one. The size check keeps the first screen: with two screens one is popped, with
// one the result is false.
bool NaviViewController::BackStep(NaviViewController* navi) {
    if (PopUpManager* mgr = PopUpManager::main())
        for (auto it = mgr->currentPopups.rbegin(); it != mgr->currentPopups.rend(); ++it)
            if (GameObject* go = it->obj.get())
                if (auto* pop = go->GetComponent<UIViewPop>(); pop && !pop->isClosing()) {
                    pop->Close();
                    return true;
                }
    if (navi && navi->listController.size() > 1) {
        navi->Pop();
        return true;
    }
    return false;
}
