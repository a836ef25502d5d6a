/*
 * Opens and closes popups through routines that run on the manager. Opening waits a frame, finds
 * the template, makes sure panel and holder exist, and records the popup both here and in the
 * scene root's list. Closing comes in two steps: ClosePopup removes the records at once and starts
 * the panel's fade, and OnClose clears the holder once the popup's own closing animation is over.
 */
#include "uikit/popup/PopUpManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/ConfigPrefab.h"
#include "foundation/DataApp.h"
#include "foundation/PrefabCache.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/popup/UIViewPop.h"

using engine::GameObject;
using engine::Log;
using engine::RectTransform;

ENGINE_REGISTER_COMPONENT(PopUpManager);

namespace {

engine::Ref<PopUpManager>& MainSlot() {
    static engine::Ref<PopUpManager> slot;
    return slot;
}

void FillParent(RectTransform* rt) {
    rt->set_pivot({0.5f, 0.5f});
    UIViewController::FillParent(rt);
}

}  // namespace

PopUpManager* PopUpManager::main() { return MainSlot().get(); }

void PopUpManager::Awake() { MainSlot() = this; }

void PopUpManager::OnDestroy() {
    // Clears the slot only if it still points here; otherwise an older manager going away would
    // unset a newer one that has already taken over.
    if (MainSlot().get() == this) MainSlot() = nullptr;
}

std::string PopUpManager::PathOfKey(const std::string& key) { return ConfigPrefab::main().GetPrefab(key); }

void PopUpManager::ShowObject(const std::string& pathPrefab, std::function<void(GameObject*)> onOpened,
                              CloseAction onClose) {
    StartRoutine(Open(pathPrefab, std::move(onOpened), std::move(onClose)));
}

// Path and callbacks are taken by value because the routine resumes after the caller's arguments
// are gone.
engine::Routine PopUpManager::Open(std::string path, std::function<void(GameObject*)> onOpened, CloseAction onClose) {
    co_await engine::NextFrame();
    auto tpl = PrefabCache::main().Load(path);
    if (!tpl) tpl = PrefabCache::main().LoadByKey(path);
    if (!tpl) {
        Log::Error("PopUpManager: no popup template " + path);
        co_return;
    }
    // Comes after the template check, so a failed lookup creates nothing on the canvas.
    InitContent();
    GameObject* holder = objContent.get();
    if (!holder) co_return;
    GameObject* go = tpl->Instantiate(holder);
    if (!go) co_return;
    auto* pop = go->GetComponent<UIViewPop>();
    if (AppSceneBase* scene = AppSceneBase::main(); scene && pop) scene->listPopup.emplace_back(pop);
    if (onOpened) onOpened(go);
    currentPopups.push_back({go, std::move(onClose)});
}

void PopUpManager::InitContent() {
    GameObject* canvas = DataApp::main().mainCanvas();
    // Every series of popups has its panel, also one that starts while the
    // last popup of the series before is still closing.
    if (currentPanels.empty()) MakePanel();
    // A holder still in place is reused, so stacked popups share it; the panel check above has to
    // run before this return.
    if (objContent.get()) return;
    GameObject* holder = GameObject::Create("PopUpContent", canvas);
    auto* rt = RectTransform::Of(holder);
    FillParent(rt);
    AppSceneBase* scene = AppSceneBase::main();
    UIViewController::InsetBySafeArea(rt, scene ? scene->sizeCanvas : engine::Vec2{0, 0});
    holder->set_localScale({1, 1, 1});
    objContent = holder;
}

void PopUpManager::MakePanel() {
    GameObject* canvas = DataApp::main().mainCanvas();
    GameObject* go = GameObject::Create("Panel", canvas);
    FillParent(RectTransform::Of(go));
    auto* image = go->AddComponent<engine::Image>();
    image->color = {0, 0, 0, kPanelAlpha};
    // Below the holder when one is still there.
    if (GameObject* holder = objContent.get(); holder && holder->parent() == go->parent())
        go->SetSiblingIndex(holder->GetSiblingIndex());
    currentPanels.emplace_back(go);
    panel = go;
    StartRoutine(Fade(image, kPanelAlphaEnd, false));
}

// Moves the alpha in a straight line from its current value to target over kFadeTime. A frame of
// 0.05 s adds 0.25 to t; at t = 0.5 a fade from 0.5 to 0.859375 stands at about 0.68. The image is
// fetched again after every wait, because OnClose or OnCloseAll may have destroyed the panel
// meanwhile.
engine::Routine PopUpManager::Fade(engine::Ref<engine::Image> image, float target, bool destroyAtEnd) {
    engine::Image* img = image.get();
    if (!img) co_return;
    float a0 = img->color.a;
    float t = 0;
    co_await engine::NextFrame();
    while (true) {
        img = image.get();
        if (!img) co_return;
        t += engine::Time::deltaTime() / kFadeTime;
        if (t >= 1) break;
        img->color.a = a0 + (target - a0) * t;
        co_await engine::NextFrame();
    }
    if (destroyAtEnd) engine::Destroy(img->gameObject());
}

bool PopUpManager::ClosePopup(UIViewPop* pop) {
    Log::Debug("ClosePopup 1");
    if (!pop) return false;
    // Searches by object rather than taking the top entry, so popups can close in any order.
    auto it = std::find_if(currentPopups.begin(), currentPopups.end(),
                           [&](const Entry& e) { return e.obj.get() == pop->gameObject(); });
    if (it == currentPopups.end()) return false;
    // Moved out before the erase, since its onClose is still needed further down.
    Entry entry = std::move(*it);
    currentPopups.erase(it);
    AppSceneBase* scene = AppSceneBase::main();
    // Counts the popup being closed, so 1 means it is the last. The scene's list still holds it
    // here, while currentPopups has already lost it, hence the + 1: with two popups and no scene,
    // 1 + 1 = 2 keeps the panel.
    size_t n = scene ? scene->listPopup.size() : currentPopups.size() + 1;
    Log::Debug("ClosePopup 2 len=" + std::to_string(n));
    if (!currentPanels.empty() && n == 1) {
        engine::Ref<GameObject> last = currentPanels.back();
        currentPanels.pop_back();
        if (GameObject* p = last.get()) {
            // The fade destroys the panel itself, which matters when a new series has meanwhile
            // pointed the panel field at another one.
            if (auto* img = p->GetComponent<engine::Image>()) StartRoutine(Fade(img, 0, true));
            else engine::Destroy(p);
        }
    }
    Log::Debug("ClosePopup 4");
    if (entry.onClose) entry.onClose(pop);
    if (scene) {
        auto& list = scene->listPopup;
        // Also drops references to popups that no longer exist.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const engine::Ref<UIViewPop>& r) { return r.get() == pop || !r.get(); }),
                   list.end());
        Log::Debug("ClosePopup 6 len=" + std::to_string(list.size()));
    }
    Log::Debug("ClosePopup end");
    return true;
}

void PopUpManager::OnClose() {
    AppSceneBase* scene = AppSceneBase::main();
    // A popup opened during the closing animation is already listed, and keeps the holder it lives
    // in.
    if (scene && !scene->listPopup.empty()) return;
    if (!currentPopups.empty()) return;
    if (GameObject* h = objContent.get()) engine::Destroy(h);
    objContent = nullptr;
    if (GameObject* p = panel.get()) engine::Destroy(p);
    panel = nullptr;
}

void PopUpManager::OnCloseAll() {
    Log::Debug("ClosePopup OnCloseAll");
    ++closeAllCount;
    for (auto& p : currentPanels)
        if (GameObject* go = p.get()) engine::Destroy(go);
    currentPanels.clear();
    // The entries go without their onClose being called; the popup objects sit under the holder
    // and go with it.
    currentPopups.clear();
    if (GameObject* h = objContent.get()) engine::Destroy(h);
    objContent = nullptr;
    panel = nullptr;
}

void PopUpManager::ShowPannl(bool show) {
    if (GameObject* p = panel.get()) p->SetActive(show);
}
