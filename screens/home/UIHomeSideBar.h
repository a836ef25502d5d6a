#pragma once
// The home's side bar: music, sound, settings, more (always hidden), share
// (Config::isHaveShare) and no-ad (Config::isHaveRemoveAd). Visibility is
// decided once when the bar wakes.
#include "screens/home/UIHomeBarBase.h"

class UIHomeSideBar : public UIHomeBarBase {
    ENGINE_COMPONENT(UIHomeSideBar)
public:
    engine::Ref<Vantor::Game::UIButton> btnMusic, btnSound, btnSetting, btnMore, btnShare, btnNoAd;

    void Awake() override;
    void Start() override;
    void UpdateBtns();
};
