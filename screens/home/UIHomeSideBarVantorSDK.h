#pragma once
// The side bar the tile game's host object, the game screen and the
// multi-scene home load: settings, more (always hidden), share and no-ad. In
// mini programs share and settings show (both hidden on byte, share hidden
// on kuaishou, 4399 and vivo) and no-ad, music and sound are hidden. `main`
// is the bar that woke last; it reads null once that bar has gone.
#include "screens/home/UIHomeBarBase.h"

class LayOutBase;

class UIHomeSideBarVantorSDK : public UIHomeBarBase {
    ENGINE_COMPONENT(UIHomeSideBarVantorSDK)
public:
    static UIHomeSideBarVantorSDK* main() { return main_.get(); }

    engine::Ref<Vantor::Game::UIButton> btnMusic, btnSound;  // set in the template only
    engine::Ref<Vantor::Game::UIButton> btnSetting, btnMore, btnShare, btnNoAd;
    engine::Ref<LayOutBase> layOutRelationV;

    void Awake() override;
    void Start() override;
    // Pins the bar to the left edge.
    void SetLayoutLeft();
    // A screen recording ended: the share button shows.
    void OnRecordVideoFinish();
    // byte mini program: the host shares its last recording; other mini
    // programs: a text share to the channel; else the share picker.
    void OnClickBtnShareSDK();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    static inline engine::Ref<UIHomeSideBarVantorSDK> main_;
};
