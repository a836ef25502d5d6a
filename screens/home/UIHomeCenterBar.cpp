/*
 * Binds Play and the video button to child objects by name in Awake; which Play handler runs is
 * settled by the virtual OnClickBtnPlay.
 */
#include "screens/home/UIHomeCenterBar.h"

#include "engine/serial/ComponentRegistry.h"
#include "uikit/widget/UIButton.h"

ENGINE_REGISTER_COMPONENT(UIHomeCenterBar);
ENGINE_REGISTER_COMPONENT(UIHomeCenterBarVantorSDK);

void UIHomeCenterBar::Awake() {
    UIHomeBarBase::Awake();
    btnPlay = Bind("btnPlay", [this] { OnClickBtnPlay(); });
    btnAdVideo = Bind("btnAdVideo", [this] { OnClickBtnAdVideo(); });
    Show(btnAdVideo.get(), IsAdVideoShown());
}

void UIHomeCenterBar::Start() {
    UIHomeBarBase::Start();
    LayOut();
}

void UIHomeCenterBarVantorSDK::OnClickBtnPlay() {
    if (!callBackOnPlay) return;
    // Taken before the callback, since afterwards even gameObject() could be a call on a destroyed
    // bar.
    engine::Ref<engine::GameObject> bar(gameObject());
    callBackOnPlay();
    if (engine::GameObject* go = bar.get()) go->SetActive(false);  // the host may have dropped it
}
