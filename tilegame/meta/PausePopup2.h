#pragma once
// The pause popup of the play scene (static `instance`). The play screen sets
// the play state PAUSE and opens it; it counts the pauses of the run, shows
// the sound and music switches (stored at once), a rate button, Restart, Home
// and Close. Close hides the panel and hands PLAYING back to the play screen;
// Restart and Home leave for "Play" and "Menu". The time scale is 1 again on
// every way out.
//
// The object starts inactive in the play scene; `instance` is set as soon as
// the component exists, so the play screen can open it while inactive:
//   PausePopup2::instance->OpenPausePopup(level);
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine
class KTUIView;
class KTUIButton;

class PausePopup2 : public engine::Component {
    ENGINE_COMPONENT(PausePopup2)
public:
    enum class STATE_CLOSEPOPUP { CONTINNUE = 0, RESTART = 1, HOME = 2, LEVELSELECT = 3 };

    static engine::Ref<PausePopup2> instance;

    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnMusic, btnSound, btnRate;
    engine::Ref<engine::Image> iconSound;
    std::shared_ptr<engine::Sprite> soundOn, soundOff;
    engine::Ref<engine::Image> iconMusic;
    std::shared_ptr<engine::Sprite> musicOn, musicOff;
    // The face of both switch buttons when on and when off (none: the face
    // stays as it is).
    std::shared_ptr<engine::Sprite> switchOn, switchOff;
    engine::Ref<KTUIButton> btnHome, btnRestart, btnClose;
    engine::Ref<engine::GameObject> lockGroup;
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    int level = 1;

    PausePopup2();

    void OpenPausePopup(int _level);
    void ShowViews();
    void ShowIconSound();
    void ShowIconMusic();
    void Show_Static_Ad();

    void ShowView_Finished();
    void HideView_Finished();
    void TouchSound();
    void TouchMusic();
    void TouchRate();
    void TouchClose();
    void TouchRestart();
    void TouchHome();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetLock(bool on);
    void ShowSwitch(KTUIButton* button, engine::Image* icon, bool on, const std::shared_ptr<engine::Sprite>& onIcon,
                    const std::shared_ptr<engine::Sprite>& offIcon);
    engine::Routine ShowSequence();
};
