/*
 * Finds the icon page's images by child name in Awake, with badge and board hidden at first, and
 * settles the badge in Start once the target can be asked.
 */
#include "tools/screenshot/pages/UIIconFlorp.h"

#include "engine/serial/ComponentRegistry.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/widget/UIImage.h"

ENGINE_REGISTER_COMPONENT(UIIconFlorp);

void UIIconFlorp::Awake() {
    UIShotBase::Awake();
    // The child names differ in their first letter's case: imageBg, but ImageHD and ImageBoard. A
    // child that is not found leaves its reference untouched.
    if (auto* go = capture::Child(gameObject(), "imageBg")) imageBg = go->GetComponent<UIImage>();
    if (auto* go = capture::Child(gameObject(), "ImageHD")) imageHD = go->GetComponent<UIImage>();
    if (auto* go = capture::Child(gameObject(), "ImageBoard")) imageBoard = go->GetComponent<UIImage>();
    if (UIImage* i = imageHD.get()) i->SetActive(false);
    if (UIImage* i = imageBoard.get()) i->SetActive(false);
    capture::SetPicture(imageBg.get(), capture::LoadGameDataPicture("screenshot/iconbg"));
}

void UIIconFlorp::Start() {
    UIShotBase::Start();
    auto target = capture::TargetOf(*this);
    // Without a target the badge stays hidden.
    if (UIImage* i = imageHD.get()) i->SetActive(target && target->isHd);
    LayOut();
    OnUIDidFinish(1);
}

void UIIconFlorp::LayOut() {
    UIShotBase::LayOut();
    capture::CoverParent(imageBg.get());
}
