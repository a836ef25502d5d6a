#pragma once
// Opens the alert box through the popup stack. The manager holds one
// request's callback, key name and No-button flag at a time: an alert reads
// them when it opens (one frame after its request) and reports every answer
// to the latest request's callback, as the alerts have always done; the four
// texts travel with each request.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "uikit/popup/UIViewAlert.h"

namespace engine {
class Template;
}

class ViewAlertManager {
public:
    static constexpr const char* kPath = "Prefab/UIKit/UIViewAlert/UIViewAlert";

    static ViewAlertManager& main();
    ViewAlertManager();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIViewAlert> ui;
    bool isShowBtnNo = false;
    OnUIViewAlertFinishedDelegate callback;
    std::string keyName;

    void ShowFull(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no,
                  bool isShowBtnNo, const std::string& name, OnUIViewAlertFinishedDelegate callback);
    void MessageBox(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no,
                    bool isShowBtnNo, const std::string& name, OnUIViewAlertFinishedDelegate callback) {
        ShowFull(title, msg, yes, no, isShowBtnNo, name, std::move(callback));
    }
    void ShowBtnNo(bool isShow);
    void Hide();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
};
