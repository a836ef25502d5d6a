#pragma once
// The older pause popup (static `instance`); nothing opens it. It counts the
// pause, shows Continue, Restart and Home with "Level:12" and its panel
// 0.01 s later; Continue and Level Select hide the panel (Level Select
// first shows the level list), Restart and Home leave through the
// interstitial gate. The time scale is 1 again on every way out.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KTUIView;
class KTUIButton;

class PausePopup : public engine::Component {
    ENGINE_COMPONENT(PausePopup)
public:
    enum class STATE_CLOSEPOPUP { CONTINNUE = 0, RESTART = 1, HOME = 2, LEVELSELECT = 3 };

    static engine::Ref<PausePopup> instance;

    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnContinue, btnRestart, btnHome, btnLevelSelect;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::GameObject> levelPopup;
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    int level = 1;

    PausePopup();

    void OpenPausePopup(int _level);
    void TouchContinue();
    void TouchLevelSelect();
    void TouchRestart();
    void TouchHome();
    void HideView_Finished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine ShowPanelLater();
};
