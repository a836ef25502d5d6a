#pragma once
// The base of a place list view: the last clicked place, and entering a
// place through a reward video, which never holds the place back.
#include "uikit/view/UIView.h"

class UIViewAlert;

class UIPlaceBase : public UIView {
    ENGINE_COMPONENT(UIPlaceBase)
public:
    int indexClick = 0;

    virtual void PreLoadDataForWeb() {}
    // Leads on from the place at that index; nothing in the base.
    virtual void GotoNext(int index) {}

    // With Yes: the place opens at once, then a reward video is asked for
    // (not forced past the ad-free and review gates) with an empty report.
    void OnUIAlertAdVideoFinished(UIViewAlert* alert, bool isYes);
    void OnAdKitFinish(int type, int status, const std::string& str) {}

    void VisitFields(engine::FieldVisitor& v) override;
};
