/*
 * Shows the app's name over a promo background. Awake finds the widgets and fills them, and Start
 * lays them out before reporting the page ready with OnUIDidFinish.
 */
#include "tools/screenshot/pages/UIAdHomeFlorp.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Language.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIAdHomeFlorp);

void UIAdHomeFlorp::Awake() {
    UIShotBase::Awake();
    // The widgets are found by child name, so renaming these children in the template leaves the
    // fields null.
    if (auto* go = capture::Child(gameObject(), "imageBg")) imageBg = go->GetComponent<UIImage>();
    if (auto* go = capture::Child(gameObject(), "textTitle")) textTitle = go->GetComponent<UIText>();
    capture::SetPicture(imageBg.get(), capture::LoadGameDataPicture("screenshot/adhomebg"));
    UpdateLanguage();
}

void UIAdHomeFlorp::Start() {
    UIShotBase::Start();
    LayOut();
    OnUIDidFinish(1);
}

void UIAdHomeFlorp::LayOut() {
    UIShotBase::LayOut();
    // Repeated on each layout because the cover size depends on the parent's current size.
    capture::CoverParent(imageBg.get());
}

void UIAdHomeFlorp::UpdateLanguage() {
    UIShotBase::UpdateLanguage();
    if (UIText* t = textTitle.get()) t->set_text(Language::main().GetAppName());
}
