#pragma once
// A top bar of engine buttons set in its template: no-ad, restore, share,
// settings, more (always hidden), ad video, music, sound and learn. Settings
// and more open over the scene root's root screen; share, no-ad and restore
// pass the parental gate first in children's builds (restore not inside the
// editor).
#include "screens/home/UIHomeBarBase.h"

namespace engine {
class Button;
}

class UIHomeTopBar : public UIHomeBarBase {
    ENGINE_COMPONENT(UIHomeTopBar)
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_LOADING = "STR_KEYNAME_VIEWALERT_LOADING";

    UIHomeTopBar();

    engine::Ref<engine::Button> btnNoAd, btnRestoreIAP, btnShare, btnSetting, btnMore, btnAdVideo, btnMusic,
        btnSound, btnLearn;

    void Awake() override;
    void Start() override;
    void UpdateBtns();
    void OnClickBtnShareTop();
    void OnClickBtnRestoreIAP();
    void DoRestoreIAP();

    void VisitFields(engine::FieldVisitor& v) override;
};
