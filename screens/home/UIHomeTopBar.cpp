/*
 * Connects a bar of template-set engine buttons to the shared click handlers. The constructor
 * registers the handlers under names, the template supplies the button fields, and Awake then sets
 * visibility and the music and sound looks. Those fields hold engine buttons while the shared
 * helpers take kit buttons, so music and sound go through a small lookup first.
 */
#include "screens/home/UIHomeTopBar.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "screens/settings/ShellActions.h"
#include "uikit/widget/UIButton.h"

ENGINE_REGISTER_COMPONENT(UIHomeTopBar);

namespace {
// Takes the kit button from the same game object as the engine button; a null button gives null.
Vantor::Game::UIButton* KitButton(engine::Button* b) {
    return b ? b->gameObject()->GetComponent<Vantor::Game::UIButton>() : nullptr;
}
// Gives null when there is no scene root, and the settings and more handlers pass that on.
UIViewController* RootScreen() {
    AppSceneBase* root = AppSceneBase::main();
    return root ? root->rootViewController : nullptr;
}
}  // namespace

// The fields are still empty here. That does no harm, because each lambda that needs a button
// reads its field only when it is called.
UIHomeTopBar::UIHomeTopBar() {
    RegisterMethod("OnClickBtnMusic", [this] { OnClickBtnMusic(KitButton(btnMusic.get())); });
    RegisterMethod("OnClickBtnSound", [this] { OnClickBtnSound(KitButton(btnSound.get())); });
    RegisterMethod("OnClickBtnSetting", [this] { OnClickBtnSetting(RootScreen()); });
    RegisterMethod("OnClickBtnMore", [this] { OnClickBtnMore(RootScreen()); });
    RegisterMethod("OnClickBtnShare", [this] { OnClickBtnShareTop(); });
    RegisterMethod("OnClickBtnAdVideo", [this] { OnClickBtnAdVideo(); });
    RegisterMethod("OnClickBtnNoAd", [this] { OnClickBtnNoAd(); });
    RegisterMethod("OnClickBtnRestoreIAP", [this] { OnClickBtnRestoreIAP(); });
    RegisterMethod("OnClickBtnLearn", [] {});
}

void UIHomeTopBar::Awake() {
    UIHomeBarBase::Awake();
    Show(btnShare.get(), Config::main().isHaveShare());
    Show(btnNoAd.get(), Config::main().isHaveRemoveAd());
    Show(btnMore.get(), IsMoreShown());
    Show(btnAdVideo.get(), IsAdVideoShown());
    UpdateBtns();
}

void UIHomeTopBar::Start() {
    UIHomeBarBase::Start();
    LayOut();
}

void UIHomeTopBar::UpdateBtns() {
    ShellActions::UpdateBtnMusic(KitButton(btnMusic.get()));
    ShellActions::UpdateBtnSound(KitButton(btnSound.get()));
}

void UIHomeTopBar::OnClickBtnShareTop() { ShellActions::AfterGate([] { ShellActions::ShowSharePicker(); }); }

void UIHomeTopBar::OnClickBtnRestoreIAP() {
    // The gate may answer after this bar has gone. The reference then reads null and the restore
    // is dropped, where a captured this would dangle.
    engine::Ref<UIHomeTopBar> self(this);
    auto restore = [self] {
        if (auto* s = self.get()) s->DoRestoreIAP();
    };
    if (Platform2::isEditor)
        restore();
    else
        ShellActions::AfterGate(restore);
}

void UIHomeTopBar::DoRestoreIAP() { ShellActions::RestoreNoAd(gameObject()->name()); }

// The strings are the keys that tie template data to the fields, so renaming one cuts its button
// off from existing templates.
void UIHomeTopBar::VisitFields(engine::FieldVisitor& v) {
    UIHomeBarBase::VisitFields(v);
    v("btnNoAd", btnNoAd);
    v("btnRestoreIAP", btnRestoreIAP);
    v("btnShare", btnShare);
    v("btnSetting", btnSetting);
    v("btnMore", btnMore);
    v("btnAdVideo", btnAdVideo);
    v("btnMusic", btnMusic);
    v("btnSound", btnSound);
    v("btnLearn", btnLearn);
}
