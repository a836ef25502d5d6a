/*
 * Shows alerts through the popup manager and passes their answer on. One callback, key name and
 * No-button flag are held for the whole manager, so a later ShowFull replaces them even for an
 * alert already requested.
 */
#include "uikit/popup/ViewAlertManager.h"

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/PrefabCache.h"
#include "uikit/popup/PopUpManager.h"

ViewAlertManager& ViewAlertManager::main() {
    static ViewAlertManager instance;
    return instance;
}

ViewAlertManager::ViewAlertManager() { uiPrefab = PrefabCache::main().Load(kPath); }

void ViewAlertManager::ShowFull(const std::string& title, const std::string& msg, const std::string& yes,
                                const std::string& no, bool showNo, const std::string& name,
                                OnUIViewAlertFinishedDelegate cb) {
    callback = std::move(cb);
    keyName = name;
    isShowBtnNo = showNo;
    PopUpManager* mgr = PopUpManager::main();
    // Without a manager the request ends here and the callback is not called.
    if (!mgr) {
        engine::Log::Error("ViewAlertManager: no popup manager");
        return;
    }
    mgr->Show<UIViewAlert>(
        kPath,
        [this, title, msg, yes, no](UIViewAlert* alert) {
            engine::Log::Debug("UIViewAlert Open ");
            if (!alert) return;
            ui = alert;
            alert->keyName = keyName;
            alert->SetText(title, msg, yes, no);
            alert->ShowBtnNo(isShowBtnNo);
            alert->callback = [this](UIViewAlert* a, bool isYes) { OnUIViewAlertFinished(a, isYes); };
        },
        [](UIViewPop*) { engine::Log::Debug("UIViewAlert Close "); });
}

void ViewAlertManager::ShowBtnNo(bool isShow) {
    // Changes only the alert now open, not the stored flag.
    if (UIViewAlert* a = ui.get()) a->ShowBtnNo(isShow);
}

void ViewAlertManager::Hide() {
    // Closes without an answer, so the callback stays silent.
    if (UIViewAlert* a = ui.get()) a->Close();
    ui = nullptr;
}

void ViewAlertManager::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    if (callback) callback(alert, isYes);
}
