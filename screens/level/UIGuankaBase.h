#pragma once
// The base of a level grid view: the place whose levels it shows.
#include "uikit/view/UIView.h"

class UIGuankaBase : public UIView {
    ENGINE_COMPONENT(UIGuankaBase)
public:
    int indexPlace = 0;

    virtual void PreLoadDataForWeb() {}

    void VisitFields(engine::FieldVisitor& v) override;
};
