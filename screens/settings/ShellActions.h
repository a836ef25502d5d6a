#pragma once
// The button effects that the home, its bars and the settings list share:
// the framework's music and sound switches ("KEY_BACKGROUND_MUSIC" and
// "KEY_ENABLE_PLAYSOUND", not the tile game's "music" and "sound"), the
// no-ad alert and purchase, the restore, the parental gate that stands before
// them in children's builds, the share picker and the store page of a due
// update.
#include <functional>
#include <string>

#include "uikit/popup/UIViewAlert.h"

class UIViewController;
namespace Vantor::Game {
class UIButton;
}

class ShellActions {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_NOAD = "STR_KEYNAME_VIEWALERT_NOAD";
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";
    static constexpr const char* STR_KEYNAME_VIEWALERT_LOADING = "STR_KEYNAME_VIEWALERT_LOADING";
    // Image keys of a switch button's faces and icons.
    static constexpr const char* kImageBtnOn = "BtnBg";
    static constexpr const char* kImageBtnOff = "BtnBgGrey";
    static constexpr const char* kImageIconMusic = "BtnIconMusic";
    static constexpr const char* kImageIconSound = "BtnIconSound";

    // The language text of a key.
    static std::string Text(const std::string& key);

    static bool IsMusicOn();
    static bool IsSoundOn();
    // Flips the stored switch and saves it; the music stops when it was on,
    // else it starts. Returns the new state.
    static bool FlipMusic();
    static bool FlipSound();
    // A switch button's face ("BtnBg" on, "BtnBgGrey" off) and icon; a
    // missing button is skipped.
    static void UpdateBtnSwitch(Vantor::Game::UIButton* btn, bool isOn, const char* iconKey);
    static void UpdateBtnMusic(Vantor::Game::UIButton* btn) { UpdateBtnSwitch(btn, IsMusicOn(), kImageIconMusic); }
    static void UpdateBtnSound(Vantor::Game::UIButton* btn) { UpdateBtnSwitch(btn, IsSoundOn(), kImageIconSound); }

    // In a children's build the parental gate first, and `next` only after a
    // right answer; else `next` at once.
    static void AfterGate(std::function<void()> next);
    // The no-ad alert (key name STR_KEYNAME_VIEWALERT_NOAD) answered to `callback`.
    static void ShowNoAdAlert(OnUIViewAlertFinishedDelegate callback);
    // The exit alert (the sibling product's texts in its build), No shown,
    // key name STR_KEYNAME_VIEWALERT_EXIT_APP, answered to `callback`.
    static void ShowExitAlert(OnUIViewAlertFinishedDelegate callback);
    // Names the buying object and its "IAPCallBack" to the purchase layer,
    // then buys the no-ad product (not consumable) or restores it.
    static void BuyNoAd(const std::string& objName);
    static void RestoreNoAd(const std::string& objName);
    // The share picker; the picked target shares the app's page.
    static void ShowSharePicker();
    static void ShareAppPage(const std::string& source);
    // Whether a popup of the popup stack, or a popup screen other than
    // `self`, is open: a screen under it leaves the Back key to it.
    static bool IsOverlayOpen(const UIViewController* self);
    // Yes on the update alert: the store page when an update is due and it
    // has an address.
    static bool OpenUpdatePageIfDue();
};
