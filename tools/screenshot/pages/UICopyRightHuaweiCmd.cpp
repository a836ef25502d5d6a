#include "tools/screenshot/pages/UICopyRightHuaweiCmd.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/screenshot/ScreenDeviceInfo.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/widget/UIImage.h"

ENGINE_REGISTER_COMPONENT(UICopyRightHuaweiCmd);

// The string is the name Invoke uses in Start.
UICopyRightHuaweiCmd::UICopyRightHuaweiCmd() { RegisterMethod("SaveScreen", [this] { SaveScreen(); }); }

void UICopyRightHuaweiCmd::Awake() {
    UIView::Awake();
    CmdToolData::main().SetScreen(ScreenDeviceInfo::SCREEN_WIDTH_COPY_RIGHT_HUAWEI,
                                  ScreenDeviceInfo::SCREEN_HEIGHT_COPY_RIGHT_HUAWEI);
    capture::SetPicture(imageBg.get(), capture::LoadCopyRightBackground());
}

void UICopyRightHuaweiCmd::Start() {
    UIView::Start();
    auto& job = CmdToolData::main();
    // The job's texts are used as they are: a blank title or app id stays blank, with none of the
    // fallbacks the tool's own page has.
    if (auto* t = textName.get()) t->text = job.apptitle;
    if (auto* t = textAppId.get()) t->text = job.appid;
    engine::Log::Debug("name=" + job.apptitle + " appid=" + job.appid);
    LayOut();
    Invoke("SaveScreen", 1);
}

void UICopyRightHuaweiCmd::LayOut() {
    UIView::LayOut();
    // Sizes the background too, so the texts follow whenever the page is laid out again.
    capture::PlaceCopyRightTexts(imageBg.get(), textName.get(), textAppId.get());
}

void UICopyRightHuaweiCmd::SaveScreen() {
    capture::SaveJobScreenAndQuit();
}

void UICopyRightHuaweiCmd::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("textName", textName);
    v("textAppId", textAppId);
}
