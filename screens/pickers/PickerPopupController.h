#pragma once
// The popup controller of a picker view: loads the picker's template once,
// builds the picker each time the popup opens, and hands a pick to
// callBackClick (set by the opener before Show). Closing without a pick
// calls nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/ItemInfo.h"
#include "foundation/PrefabCache.h"
#include "uikit/popup/PopViewController.h"

// The one instance of a controller, made on first use with Init run.
template <class C>
C& MakeControllerOnce() {
    static C* instance = [] {
        auto* c = new C();
        c->Init();
        return c;
    }();
    return *instance;
}

template <class View>
class PickerPopupController : public PopViewController {
public:
    using Delegate = std::function<void(ItemInfo* item)>;

    PickerPopupController(std::string className, const char* prefab)
        : PopViewController(std::move(className)), prefab_(prefab) {}

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<View> ui;
    Delegate callBackClick;

    void Init() { uiPrefab = PrefabCache::main().Load(prefab_); }
    // Over the given controller's root, else over the scene root's root
    // controller.
    void Show(UIViewController* controller = nullptr, IPopViewControllerDelegate* dele = nullptr) {
        PopViewController::Show(controller, dele);
    }
    void ViewDidLoad() override {
        PopViewController::ViewDidLoad();
        CreateUI();
    }
    void CreateUI() {
        if (!uiPrefab) Init();
        if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<View*>(v);
        View* picker = ui.get();
        if (!picker) {
            engine::Log::Error(className() + " no picker template at " + prefab_);
            return;
        }
        picker->callBackClick = [this](ItemInfo* item) { OnPicked(item); };
    }
    void OnPicked(ItemInfo* item) {
        if (callBackClick) callBackClick(item);
    }

private:
    std::string prefab_;
};
