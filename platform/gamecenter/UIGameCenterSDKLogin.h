#pragma once
// The game-centre login popup, shown after a failed login: its button tries
// the login again. `main` is the popup that woke last.
#include "engine/core/Object.h"
#include "uikit/popup/UIViewPop.h"

namespace engine {
class Button;
}

class UIGameCenterSDKLogin : public UIViewPop {
    ENGINE_COMPONENT(UIGameCenterSDKLogin)
public:
    static UIGameCenterSDKLogin* main();
    UIGameCenterSDKLogin();

    engine::Ref<engine::Button> btnRestart;

    void OnClickBtnLogin();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
