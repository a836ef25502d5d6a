/*
 * Offers a way on after a lost level: revive, usually by watching a reward video, or restart the
 * place. A revive tap hands a callback to the shared ad controller, whose result either reaches
 * OnRevive and closes the popup or shows a failure alert and leaves it open. Sizing and restarting
 * are borrowed from UIGameWin, so changes there affect this popup too.
 */
#include "screens/game/UIGameFail.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/game/UIGameWin.h"
#include "screens/level/LevelManager.h"
#include "uikit/popup/ViewAlertManager.h"

ENGINE_REGISTER_COMPONENT(UIGameFail);

UIGameFail::UIGameFail() {
    RegisterMethod("OnClickBtnRevive", [this] { OnClickBtnRevive(); });
    RegisterMethod("OnClickBtnRestart", [this] { OnClickBtnRestart(); });
}

void UIGameFail::Awake() {
    UIViewPop::Awake();
    if (engine::Button* b = btnRevive.get())
        b->gameObject()->SetActive(AppVersion::appCheckHasFinished() && !Common::noad());
    LayOut();
}

void UIGameFail::Start() {
    UIViewPop::Start();
    if (engine::Text* t = textScore.get())
        t->text = Language::main().GetReplaceString("STR_GAME_LEVEL", "xxx",
                                                    std::to_string(Vantor::Game::LevelManager::main().gameLevel + 1));
    LayOut();
}

void UIGameFail::LayOut() {
    // The first pass settles the popup's frame, which FitPanel reads; the second arranges the
    // content for the panel's new size.
    UIViewPop::LayOut();
    UIGameWin::FitPanel(*this, imageBg.get() ? imageBg->gameObject() : nullptr);
    UIViewPop::LayOut();
}

void UIGameFail::OnClickBtnRevive() {
    if (isClosing()) return;
    // Inside the editor, or until the version check has finished, revive is granted at once
    // without a video.
    if (!AppVersion::appCheckHasFinished() || Platform2::isEditor) return OnRevive();
    engine::Ref<UIGameFail> self(this);
    AdKitCommon& ads = AdKitCommon::main();
    ads.callbackAdVideoFinish = [self](int type, int status, const std::string& str) {
        // The video may end after the popup has gone, so the Ref is tested before use.
        if (UIGameFail* pop = self.get()) pop->OnAdKitAdVideoFinish(type, status, str);
    };
    ads.ShowAdVideo(false);
}

void UIGameFail::OnAdKitAdVideoFinish(int type, int status, const std::string& str) {
    // Reports of other ad types are ignored, and a video status other than failure or success
    // changes nothing.
    if (type != AdKitCommon::VIDEO) return;
    if (status == AdKitCommon::FAIL) ShowVideoFail();
    else if (status == AdKitCommon::SUCCESFULL) OnRevive();
}

void UIGameFail::OnRevive() {
    // The video's result arrives later than the tap, when the popup may already be closing, so the
    // check is repeated here to avoid counting a revive twice.
    if (isClosing()) return;
    ++reviveCount;
    Close();
}

void UIGameFail::ShowVideoFail() {
    Language& lan = Language::main();
    ViewAlertManager::main().ShowFull(lan.GetString("STR_UIVIEWALERT_TITLE_VIDEO_FAIL"),
                                      lan.GetString("STR_UIVIEWALERT_MSG_VIDEO_FAIL"),
                                      lan.GetString("STR_UIVIEWALERT_YES_VIDEO_FAIL"), "", false,
                                      KEYNAME_VIEWALERT_VIDEO_FAIL, nullptr);
}

void UIGameFail::OnClickBtnRestart() {
    if (isClosing()) return;
    Close();
    // RestartPlace is static and touches no member of this popup, so it can follow Close.
    UIGameWin::RestartPlace();
}

void UIGameFail::VisitFields(engine::FieldVisitor& v) {
    UIViewPop::VisitFields(v);
    v("imageBg", imageBg);
    v("textScore", textScore);
    v("btnRevive", btnRevive);
    v("btnRestart", btnRestart);
}
