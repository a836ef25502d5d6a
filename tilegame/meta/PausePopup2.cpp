/*
 * Runs one opening of the pause panel from the first sound to the way out. OpenPausePopup
 * activates the object and ShowViews raises the lock and starts a timed reveal; the panel's show
 * callback lowers the lock again. TouchClose records its choice in stateClosePopup and starts the
 * hide, and HideView_Finished acts on that choice. Restart and Home do not wait for the hide: they
 * load their scene through the interstitial gate or, for Home at low levels, directly.
 */
#include "tilegame/meta/PausePopup2.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/MusicManager.h"
#include "tilegame/play/SoundManager.h"

engine::Ref<PausePopup2> PausePopup2::instance;

ENGINE_REGISTER_COMPONENT(PausePopup2);

namespace {
void TimeScale1() { engine::Engine::Get().SetTimeScale(1); }
}  // namespace

PausePopup2::PausePopup2() { instance = this; }

void PausePopup2::Awake() { instance = this; }

void PausePopup2::OnDestroy() {
    // A newer popup may already have taken `instance`, so an older one being destroyed must not
    // clear it.
    if (instance.get() == this) instance.reset();
}

void PausePopup2::VisitFields(engine::FieldVisitor& v) {
    v("popup", popup);
    v("btnMusic", btnMusic);
    v("btnSound", btnSound);
    v("btnRate", btnRate);
    v("iconSound", iconSound);
    v("soundOn", soundOn);
    v("soundOff", soundOff);
    v("iconMusic", iconMusic);
    v("musicOn", musicOn);
    v("musicOff", musicOff);
    v("switchOn", switchOn);
    v("switchOff", switchOff);
    v("btnHome", btnHome);
    v("btnRestart", btnRestart);
    v("btnClose", btnClose);
    v("lockGroup", lockGroup);
    // The enum travels as an int. A value read from data is checked before the cast: 3 becomes
    // LEVELSELECT, while 4 or -1 falls back to CONTINNUE.
    int state = static_cast<int>(stateClosePopup);
    v("stateClosePopup", state);
    if (v.reading()) stateClosePopup = state >= 0 && state <= 3 ? static_cast<STATE_CLOSEPOPUP>(state) : STATE_CLOSEPOPUP::CONTINNUE;
    v("level", level);
}

void PausePopup2::Start() {
    engine::Ref<PausePopup2> self = this;
    // Binds a member function to a Ref that is looked up when the event fires, so a callback does
    // nothing once the Ref yields null.
    auto call = [self](void (PausePopup2::*fn)()) {
        return [self, fn] {
            if (PausePopup2* p = self.get()) (p->*fn)();
        };
    };
    if (KTUIView* view = popup.get()) {
        view->ShowBehavior.onCallback_Completed.AddListener(call(&PausePopup2::ShowView_Finished));
        view->HideBehavior.onCallback_Completed.AddListener(call(&PausePopup2::HideView_Finished));
    }
    const std::pair<KTUIButton*, void (PausePopup2::*)()> buttons[] = {
        {btnHome.get(), &PausePopup2::TouchHome},   {btnRestart.get(), &PausePopup2::TouchRestart},
        {btnClose.get(), &PausePopup2::TouchClose}, {btnSound.get(), &PausePopup2::TouchSound},
        {btnMusic.get(), &PausePopup2::TouchMusic}, {btnRate.get(), &PausePopup2::TouchRate}};
    for (auto [button, fn] : buttons)
        if (button) button->OnPointerClickCallBack_Completed.AddListener(call(fn));
    ShowIconMusic();
    ShowIconSound();
}

void PausePopup2::SetLock(bool on) { popup::SetActive(lockGroup.get(), on); }

// Icon and button face are set independently, so either may be missing. With `on` false the icon
// gets offIcon and the button's own Image gets switchOff.
void PausePopup2::ShowSwitch(KTUIButton* button, engine::Image* icon, bool on,
                             const std::shared_ptr<engine::Sprite>& onIcon,
                             const std::shared_ptr<engine::Sprite>& offIcon) {
    if (icon) icon->sprite = on ? onIcon : offIcon;
    const auto& face = on ? switchOn : switchOff;
    if (button && face)
        if (auto* img = button->gameObject()->GetComponent<engine::Image>()) img->sprite = face;
}

void PausePopup2::ShowIconSound() {
    ShowSwitch(btnSound.get(), iconSound.get(), ConfigTile::isSound, soundOn, soundOff);
}

void PausePopup2::ShowIconMusic() {
    ShowSwitch(btnMusic.get(), iconMusic.get(), ConfigTile::isMusic, musicOn, musicOff);
}

void PausePopup2::OpenPausePopup(int _level) {
    ++ConfigTile::interstitialAd_countPause;
    level = _level;
    // Must come before ShowViews, which starts a routine on this object.
    gameObject()->SetActive(true);
    StopAllRoutines();  // a sequence of an earlier opening ends here
    ShowViews();
}

// The lock raised here stays until ShowView_Finished. Panel and close button are hidden first
// because ShowSequence brings them back one after the other.
void PausePopup2::ShowViews() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    SetLock(true);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnClose.get(), false);
    StartRoutine(ShowSequence());
}

// The waits add up: the panel appears 0.1 s after the start and the close button at 0.3 s.
engine::Routine PausePopup2::ShowSequence() {
    co_await engine::WaitSeconds(0.1);
    popup::ShowView(popup.get());
    co_await engine::WaitSeconds(0.2);
    popup::ShowButton(btnClose.get());
}

void PausePopup2::ShowView_Finished() { SetLock(false); }

void PausePopup2::TouchSound() {
    // The setting is flipped before the redraw because ShowIconSound reads ConfigTile::isSound.
    ConfigTile::SetSound(!ConfigTile::isSound);
    ShowIconSound();
}

void PausePopup2::TouchMusic() {
    ConfigTile::SetMusic(!ConfigTile::isMusic);
    if (MusicManager* m = MusicManager::instance.get()) {
        if (ConfigTile::isMusic) m->PlayMusicBG();
        else m->StopMusicBG();
    }
    ShowIconMusic();
}

void PausePopup2::TouchRate() { popup::OpenRatePopup(); }

void PausePopup2::TouchClose() {
    // Set before the hide starts, since HideView_Finished reads it on completion.
    stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    SetLock(true);
    if (KTUIView* view = popup.get()) view->HideView();
}

// Runs when the panel's hide completes. Continue restores the time scale before play resumes;
// every case then deactivates the object and sets the scale to 1. TouchRestart and TouchHome never
// call HideView themselves.
void PausePopup2::HideView_Finished() {
    switch (stateClosePopup) {
        case STATE_CLOSEPOPUP::CONTINNUE:
            TimeScale1();
            popup::SetUnPause();
            break;
        case STATE_CLOSEPOPUP::RESTART: popup::LoadScene("Play"); break;
        case STATE_CLOSEPOPUP::HOME: popup::LoadScene("Menu"); break;
        case STATE_CLOSEPOPUP::LEVELSELECT: break;
    }
    gameObject()->SetActive(false);
    TimeScale1();
}

void PausePopup2::Show_Static_Ad() { popup::ShowStaticAd(); }

void PausePopup2::TouchRestart() {
    stateClosePopup = STATE_CLOSEPOPUP::RESTART;
    SetLock(true);
    // The continuation resets the time scale itself because the gate does so only when no
    // interstitial is available. It captures nothing, so it does not depend on this popup still
    // existing.
    popup::LeaveThroughGate([] {
        TimeScale1();
        popup::LoadScene("Play");
    });
}

void PausePopup2::TouchHome() {
    stateClosePopup = STATE_CLOSEPOPUP::HOME;
    SetLock(true);
    auto toMenu = [] {
        TimeScale1();
        popup::LoadScene("Menu");
    };
    // At level 1 the static ad is requested and the menu loads at once. From level 2 on the gate
    // decides, and without an interstitial the menu loads with no static ad.
    if (ConfigTile::currLevel < 2) {
        Show_Static_Ad();
        toMenu();
        return;
    }
    popup::LeaveThroughGate(toMenu, /*staticAdWithoutInterstitial=*/false);
}
