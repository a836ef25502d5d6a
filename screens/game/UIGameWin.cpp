/*
 * Closes a won level by moving to the next one or by restarting the place. It also holds the two
 * static helpers that UIGameFail shares: one sizes a popup's panel, the other resets the place's
 * progress and replays. Both buttons close the popup before the level changes.
 */
#include "screens/game/UIGameWin.h"

#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Device.h"
#include "screens/game/GameManager.h"
#include "screens/level/LevelManager.h"

ENGINE_REGISTER_COMPONENT(UIGameWin);

UIGameWin::UIGameWin() {
    RegisterMethod("OnClickBtnRestart", [this] { OnClickBtnRestart(); });
    RegisterMethod("OnClickBtnNext", [this] { OnClickBtnNext(); });
}

void UIGameWin::Awake() {
    UIViewPop::Awake();
    LayOut();
}

void UIGameWin::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIGameWin::FitPanel(UIView& pop, engine::GameObject* panel) {
    if (!panel) return;
    engine::Rect f = pop.frame();
    // A portrait frame of 1000 by 2000 gives a panel of 800 by 1600; a landscape frame of 2000 by
    // 1000 gives 1400 by 700.
    float scale = Device::isLandscape() ? kPanelScaleLandscape : kPanelScalePortrait;
    engine::RectTransform::Of(panel)->set_sizeDelta({f.width * scale, f.height * scale});
}

void UIGameWin::LayOut() {
    // FitPanel needs the frame from this pass, and the panel's content needs the second pass to
    // follow the new size.
    UIViewPop::LayOut();
    FitPanel(*this, imageBg.get() ? imageBg->gameObject() : nullptr);
    UIViewPop::LayOut();
}

void UIGameWin::RestartPlace() {
    auto& mgr = Vantor::Game::LevelManager::main();
    {
        // The place's level and its finished progress go back together.
        engine::PreferencesBatch batch;
        mgr.gameLevel = 0;
        // Level 0 is the first, so -1 marks even that one as unfinished.
        mgr.gameLevelFinish = -1;
        engine::Preferences::Save();
    }
    // Called after the batch's scope has ended, so the replay starts with both values already
    // written.
    Vantor::Game::GameManager::main().GotoPlayAgain();
}

void UIGameWin::OnClickBtnRestart() {
    if (isClosing()) return;
    Close();
    RestartPlace();
}

void UIGameWin::OnClickBtnNext() {
    // Ignores further taps while the popup closes; a second one would advance another level.
    if (isClosing()) return;
    Close();
    Vantor::Game::LevelManager::main().GotoNextLevel(true);
}

void UIGameWin::VisitFields(engine::FieldVisitor& v) {
    UIViewPop::VisitFields(v);
    v("imageBg", imageBg);
    v("imageLogo", imageLogo);
    v("imageItem0", imageItem0);
    v("imageItem1", imageItem1);
    v("imageItem2", imageItem2);
    v("textTitle", textTitle);
    v("btnRestart", btnRestart);
}
