/*
 * Binds the bar's buttons by object name to their click handlers, then picks which of them show.
 * Start brings the music and sound buttons up to date before it lays the bar out.
 */
#include "screens/home/UIHomeSideBar.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "screens/settings/ShellActions.h"
#include "uikit/widget/UIButton.h"

ENGINE_REGISTER_COMPONENT(UIHomeSideBar);

void UIHomeSideBar::Awake() {
    UIHomeBarBase::Awake();
    // The lambda reads btnMusic when the click comes, not now, so it gets the button this very
    // assignment stores.
    btnMusic = Bind("BtnMusic", [this] { OnClickBtnMusic(btnMusic.get()); });
    btnSound = Bind("BtnSound", [this] { OnClickBtnSound(btnSound.get()); });
    btnSetting = Bind("BtnSetting", [this] { OnClickBtnSetting(); });
    btnMore = Bind("BtnMore", [this] { OnClickBtnMore(); });
    btnShare = Bind("BtnShare", [this] { OnClickBtnShare(); });
    btnNoAd = Bind("BtnNoAd", [this] { OnClickBtnNoAd(); });
    Show(btnMore.get(), IsMoreShown());
    Show(btnShare.get(), Config::main().isHaveShare());
    Show(btnNoAd.get(), Config::main().isHaveRemoveAd());
    if (Platform2::isMiniProgram) Show(btnSetting.get(), false);
}

void UIHomeSideBar::Start() {
    UIHomeBarBase::Start();
    UpdateBtns();
    LayOut();
}

void UIHomeSideBar::UpdateBtns() {
    ShellActions::UpdateBtnMusic(btnMusic.get());
    ShellActions::UpdateBtnSound(btnSound.get());
}
