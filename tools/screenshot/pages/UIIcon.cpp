/*
 * Shows a command-line job as an icon page and has it captured. Awake fills in the pictures and
 * the window size from the job; Start then lays the page out and queues the capture by method
 * name.
 */
#include "tools/screenshot/pages/UIIcon.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/widget/UIImage.h"

ENGINE_REGISTER_COMPONENT(UIIcon);

// Start's Invoke names the method by this same string, so the two must change together.
UIIcon::UIIcon() { RegisterMethod("SaveScreen", [this] { SaveScreen(); }); }

void UIIcon::Awake() {
    UIView::Awake();
    auto& job = CmdToolData::main();
    if (UIImage* i = imageHD.get()) i->SetActive(job.isHd);
    capture::SetPicture(imageBg.get(), capture::LoadJobPicture(job.picBg));
    job.SetScreen(job.width, job.height);
}

void UIIcon::Start() {
    UIView::Start();
    LayOut();
    Invoke("SaveScreen", 1);
    OnUIDidFinish(1);
}

void UIIcon::SaveScreen() {
    capture::SaveJobScreenAndQuit();
}

void UIIcon::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("imageHD", imageHD);
    v("imageBoard", imageBoard);
}
