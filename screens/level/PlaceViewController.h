#pragma once
// The place list screen: the view template "AppCommon/Prefab/Place/UIPlace"
// + the app type when one is packaged, else "Prefab/Place/UIPlaceController",
// loaded once; the view is built each time the screen comes to the top of
// its navigation stack. A place click leads to toController when set, else
// to the level grid.
#include <memory>

#include "engine/core/Object.h"
#include "uikit/controller/UIViewController.h"

namespace engine {
class Template;
}

class UIPlaceBase;

class PlaceViewController : public UIViewController {
public:
    static constexpr const char* kDirAppCommon = "AppCommon/Prefab/Place/";
    static constexpr const char* kTemplate = "Prefab/Place/UIPlaceController";
    static PlaceViewController& main();

    PlaceViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIPlaceBase> ui;

    void ViewDidLoad() override;
    void LayOutView() override;
    void CreateUI();
    void PreLoadDataForWeb();
};
