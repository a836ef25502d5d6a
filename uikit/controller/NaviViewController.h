#pragma once
// A stack of screens under a navigation bar. Only the top screen has a live
// root object: pushing, replacing or popping destroys the shown root and
// builds the new top's (its ViewDidLoad runs again each time it returns).
#include <string>
#include <vector>

#include "uikit/controller/UIViewController.h"

class UINaviBar;

class NaviViewController : public UIViewController {
public:
    explicit NaviViewController(std::string className = "NaviViewController");

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UINaviBar> uiNaviBarPrefab;  // the loaded template's bar
    engine::Ref<UINaviBar> uiNaviBar;
    std::string source;
    std::vector<UIViewController*> listController;
    UIViewController* rootController = nullptr;

    void ViewDidLoad() override;
    void LayOutView() override;
    void UpdateLanguage() override;

    void CreateContent();
    void CreateBar();
    void Push(UIViewController* controller);
    void Replace(UIViewController* controller);
    void Pop();
    void OnUINaviBarClickBack(UINaviBar* bar) { Pop(); }
    void DestroyController();
    void HideNavibar(bool isHide);
    void ShowTitle(bool isShow);
    void UpdateTitle(const std::string& title);

    // For screens that handle the Back key: closes the newest open popup,
    // else pops a pushed screen; false when there was nothing to do.
    static bool BackStep(NaviViewController* navi);

private:
    void UpdateController();
};

// Makes a "Content" holder filling `parent`.
engine::GameObject* CreateContentHolder(engine::GameObject* parent);
