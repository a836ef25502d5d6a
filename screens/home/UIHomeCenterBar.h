#pragma once
// The home's centre bar: Play (nothing here; the home's own Play leads into
// the game) and the reward-video button. UIHomeCenterBarVantorSDK, the form
// the host object and the game screen load, calls its host back on Play and
// then hides itself.
#include <functional>

#include "screens/home/UIHomeBarBase.h"

class UIHomeCenterBar : public UIHomeBarBase {
    ENGINE_COMPONENT(UIHomeCenterBar)
public:
    engine::Ref<Vantor::Game::UIButton> btnPlay, btnAdVideo;

    void Awake() override;
    void Start() override;
    virtual void OnClickBtnPlay() {}
};

class UIHomeCenterBarVantorSDK : public UIHomeCenterBar {
    ENGINE_COMPONENT(UIHomeCenterBarVantorSDK)
public:
    using CallBackOnPlay = std::function<void()>;
    CallBackOnPlay callBackOnPlay;

    void SetCallBackOnPlay(CallBackOnPlay callback) { callBackOnPlay = std::move(callback); }
    // With a callback: calls it, then hides the bar; else nothing.
    void OnClickBtnPlay() override;
};
