/*
 * Runs the settings panel from opening to hiding. Start wires the buttons and the end of the hide
 * animation to the methods here; each opening resets the panel, draws both switches from
 * ConfigTile and starts a timed show sequence. Closing has two stages: a touch stores why the
 * panel closes and starts the hide, and the finished hide acts on that reason and deactivates the
 * object.
 */
#include "tilegame/meta/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/MusicManager.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(SettingPopup);

engine::Ref<SettingPopup> SettingPopup::instance;

SettingPopup::SettingPopup() { instance = this; }

void SettingPopup::Awake() { instance = this; }

void SettingPopup::OnDestroy() {
    // Cleared only while it still points here, so destroying an old popup does not wipe out a
    // newer one that has taken its place.
    if (instance.get() == this) instance.reset();
}

void SettingPopup::Start() {
    engine::Ref<SettingPopup> self = this;
    // Each listener holds a reference and checks it when called, so a click or callback that
    // arrives after the popup is gone does nothing.
    auto call = [self](void (SettingPopup::*fn)()) {
        return [self, fn] {
            if (SettingPopup* p = self.get()) (p->*fn)();
        };
    };
    const std::pair<KTUIButton*, void (SettingPopup::*)()> buttons[] = {{btnClose.get(), &SettingPopup::TouchClose},
                                                                         {btnSound.get(), &SettingPopup::TouchSound},
                                                                         {btnMusic.get(), &SettingPopup::TouchMusic},
                                                                         {btnRate.get(), &SettingPopup::TouchRate}};
    for (auto [button, fn] : buttons)
        if (button) button->OnPointerClickCallBack_Completed.AddListener(call(fn));
    if (KTUIView* view = popup.get())
        view->HideBehavior.onCallback_Completed.AddListener(call(&SettingPopup::PopupHideView_Finished));
}

void SettingPopup::OpenSettingPopup() {
    gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    // Undoes the lock that the last Hide left on; without this, a reopened panel would still have
    // it over its buttons.
    popup::SetActive(lockGroup.get(), false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnClose.get(), false);
    for (KTUIButton* b : {btnSound.get(), btnMusic.get(), btnRate.get()}) popup::SetActive(b, true);
    ShowSwitch(icon_Sound.get(), ConfigTile::isSound, sprite_SoundOn, sprite_SoundOff);
    ShowSwitch(icon_Music.get(), ConfigTile::isMusic, sprite_MusicOn, sprite_MusicOff);
    // Ends a show sequence still waiting from an earlier opening, so that two never run side by
    // side.
    StopAllRoutines();
    StartRoutine(ShowSequence());
}

engine::Routine SettingPopup::ShowSequence() {
    // Counted from the opening, the panel appears after 0.01 seconds and the close button after
    // 0.40.
    co_await engine::WaitSeconds(0.01);
    popup::ShowView(popup.get());
    co_await engine::WaitSeconds(0.39);
    popup::ShowButton(btnClose.get());
}

void SettingPopup::ShowSwitch(engine::Image* icon, bool on, const std::shared_ptr<engine::Sprite>& onPicture,
                              const std::shared_ptr<engine::Sprite>& offPicture) {
    if (!icon) return;
    icon->sprite = on ? onPicture : offPicture;
    icon->SetNativeSize();
}

void SettingPopup::TouchSound() {
    ConfigTile::SetSound(!ConfigTile::isSound);
    // Reads the flag again after the change, so the icon shows the setting as it now stands.
    ShowSwitch(icon_Sound.get(), ConfigTile::isSound, sprite_SoundOn, sprite_SoundOff);
}

void SettingPopup::TouchMusic() {
    ConfigTile::SetMusic(!ConfigTile::isMusic);
    if (MusicManager* m = MusicManager::instance.get()) {
        if (ConfigTile::isMusic) m->PlayMusicBG();
        else m->StopMusicBG();
    }
    ShowSwitch(icon_Music.get(), ConfigTile::isMusic, sprite_MusicOn, sprite_MusicOff);
}

void SettingPopup::Hide(STATE_CLOSEPOPUP why) {
    // The reason must be stored before the hide starts, because the hide's callback reads it.
    stateClosePopup = why;
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void SettingPopup::TouchClose() { Hide(STATE_CLOSEPOPUP::CLOSE); }
void SettingPopup::TouchRate() { Hide(STATE_CLOSEPOPUP::RATE); }

void SettingPopup::PopupHideView_Finished() {
    // The rate popup opens here and not at the touch, once this panel has left the screen.
    if (stateClosePopup == STATE_CLOSEPOPUP::RATE)
        if (MenuManager* m = MenuManager::instance.get()) m->OpenRatePopup();
    gameObject()->SetActive(false);
}

void SettingPopup::VisitFields(engine::FieldVisitor& v) {
    v("popup", popup);
    v("btnClose", btnClose);
    v("btnRate", btnRate);
    v("btnSound", btnSound);
    v("icon_Sound", icon_Sound);
    v("sprite_SoundOn", sprite_SoundOn);
    v("sprite_SoundOff", sprite_SoundOff);
    v("btnMusic", btnMusic);
    v("icon_Music", icon_Music);
    v("sprite_MusicOn", sprite_MusicOn);
    v("sprite_MusicOff", sprite_MusicOff);
    v("lockGroup", lockGroup);
    int state = static_cast<int>(stateClosePopup);
    v("stateClosePopup", state);
    // Only 1 reads back as RATE; any other stored number, even one outside the enum, becomes
    // CLOSE.
    if (v.reading()) stateClosePopup = state == 1 ? STATE_CLOSEPOPUP::RATE : STATE_CLOSEPOPUP::CLOSE;
}
