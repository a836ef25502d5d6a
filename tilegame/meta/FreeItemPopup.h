#pragma once
// Gives one piece of a spent help for a reward video (static `instance`, set
// when the component is made; play scene; nothing in the game opens it). A
// video that pays out grants the help and closes the popup; closing then
// redraws the counts (SetFreeItem_Success) before play goes on. A failed
// video grants nothing and the popup stays open.
#include "tilegame/meta/HelpItemPopup.h"

class FreeItemPopup : public HelpItemPopup {
    ENGINE_COMPONENT(FreeItemPopup)
public:
    static engine::Ref<FreeItemPopup> instance;

    // The video paid out during this opening.
    bool isSuccess = false;

    FreeItemPopup();
    void OpenFreeItemPopup(ITEMHELP_TYPE itemHelpType);
    void TouchWatchAds();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void TouchSecond() override { TouchWatchAds(); }
    bool SecondInteractable() const override;
    void BeforeUnPause() override;
};
