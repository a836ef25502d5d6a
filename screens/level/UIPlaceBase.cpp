#include "screens/level/UIPlaceBase.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "platform/ads/AdKitCommon.h"

ENGINE_REGISTER_COMPONENT(UIPlaceBase);

void UIPlaceBase::OnUIAlertAdVideoFinished(UIViewAlert* alert, bool isYes) {
    if (!isYes) return;
    GotoNext(indexClick);
    // The report has nothing to do, and the view may be gone when it comes.
    AdKitCommon::main().callbackFinish = [](int, int, const std::string&) {};
    AdKitCommon::main().ShowAdVideo(false);
}

void UIPlaceBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("indexClick", indexClick);
}
