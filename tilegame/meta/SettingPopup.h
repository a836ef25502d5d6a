#pragma once
// The menu's settings popup (static `instance`, set when the component is
// made): the sound and music switches, stored at once ("sound", "music"; the
// music starts and stops with its switch), and a rate button. Rate hides the
// panel first and then opens the menu's rate popup.
//
//   SettingPopup::instance->OpenSettingPopup();
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine
class KTUIButton;
class KTUIView;

class SettingPopup : public engine::Component {
    ENGINE_COMPONENT(SettingPopup)
public:
    enum class STATE_CLOSEPOPUP { CLOSE = 0, RATE = 1 };

    static engine::Ref<SettingPopup> instance;

    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnClose, btnRate, btnSound;
    engine::Ref<engine::Image> icon_Sound;
    std::shared_ptr<engine::Sprite> sprite_SoundOn, sprite_SoundOff;
    engine::Ref<KTUIButton> btnMusic;
    engine::Ref<engine::Image> icon_Music;
    std::shared_ptr<engine::Sprite> sprite_MusicOn, sprite_MusicOff;
    engine::Ref<engine::GameObject> lockGroup;
    STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CLOSE;

    SettingPopup();

    void OpenSettingPopup();
    void TouchClose();
    void TouchSound();
    void TouchMusic();
    void TouchRate();
    void PopupHideView_Finished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowSwitch(engine::Image* icon, bool on, const std::shared_ptr<engine::Sprite>& onPicture,
                    const std::shared_ptr<engine::Sprite>& offPicture);
    void Hide(STATE_CLOSEPOPUP why);
    engine::Routine ShowSequence();
};
