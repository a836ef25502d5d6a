#pragma once
// The splash screen's controller. GotoGame is the way on from the splash
// (and the scene root's first step when no splash is due): the consent page
// when consent is not in place, else the launch chain.
#include <memory>

#include "uikit/controller/UIViewController.h"

namespace engine {
class Template;
}

class UIGameSplash;

class GameSplashViewController : public UIViewController {
public:
    static GameSplashViewController& main();

    GameSplashViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIGameSplash> ui;

    void ViewDidLoad() override;
    void CreateUI();
    void GotoGame();
};
