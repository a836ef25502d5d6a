/*
 * Draws a banner from the values in CmdToolData and then ends the program. Awake takes the
 * pictures, screen size and title style, Start lays out the title and schedules SaveScreen, which
 * saves and quits. The job's values must be set before the view wakes.
 */
#include "tools/screenshot/pages/UIAdHome.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIAdHome);

// Invoke in Start finds the method by this string, so the two names must stay the same.
UIAdHome::UIAdHome() { RegisterMethod("SaveScreen", [this] { SaveScreen(); }); }

void UIAdHome::Awake() {
    UIView::Awake();
    auto& job = CmdToolData::main();
    capture::SetPicture(imageBg.get(), capture::LoadJobPicture(job.picBg));
    capture::SetPicture(imageIcon.get(), capture::LoadJobPicture(job.picIcon));
    job.SetScreen(job.width, job.height);
    if (UIText* t = textTitle.get()) {
        t->set_text(job.apptitle);
        t->set_fontSize(job.fontSize);
        t->set_color(job.color);
    }
}

void UIAdHome::Start() {
    UIView::Start();
    LayOut();
    Invoke("SaveScreen", 1);
}

// Reads the job's place and size again on each layout, so a repeated call gives the same result.
void UIAdHome::LayOut() {
    UIView::LayOut();
    auto& job = CmdToolData::main();
    if (UIText* t = textTitle.get())
        if (auto* rt = t->gameObject()->GetComponent<engine::RectTransform>()) {
            rt->set_anchoredPosition({static_cast<float>(job.x), static_cast<float>(job.y)});
            rt->set_sizeDelta({static_cast<float>(job.widthText), static_cast<float>(job.heightText)});
        }
}

void UIAdHome::SaveScreen() {
    capture::SaveJobScreenAndQuit();
}

void UIAdHome::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("imageIcon", imageIcon);
    v("textTitle", textTitle);
}
