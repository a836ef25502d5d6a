#pragma once
// The level grid screen: the view template "AppCommon/Prefab/Guanka/UIGuanka"
// + the app type when one is packaged, else "Prefab/Guanka/UIGuankaController",
// loaded once; the view is built, for the place `indexPlace`, each time the
// screen comes to the top of its navigation stack (so it reads the furthest
// finished level again on the way back from a game). A level click leads to
// toController when set, else to the game screen.
#include <memory>

#include "engine/core/Object.h"
#include "uikit/controller/UIViewController.h"

namespace engine {
class Template;
}

class UIGuankaBase;

class GuankaViewController : public UIViewController {
public:
    static constexpr const char* kDirAppCommon = "AppCommon/Prefab/Guanka/";
    static constexpr const char* kTemplate = "Prefab/Guanka/UIGuankaController";
    static GuankaViewController& main();

    GuankaViewController();
    void Init();

    int indexPlace = 0;
    std::shared_ptr<engine::Template> uiGuankaPrefab;
    engine::Ref<UIGuankaBase> uiGuanka;

    void ViewDidLoad() override;
    void LayOutView() override;
    void CreateUI();
    void PreLoadDataForWeb();
};
