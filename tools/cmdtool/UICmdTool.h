#pragma once
// The view of the command-line job mode. On its first frame it checks the
// job and runs it: iconround and mergeimage here, the rendering jobs by
// pushing their page, which saves the window and ends the program. A job
// that has not ended kTimeLimit seconds after it started ends the program
// as failed.
#include <string>

#include "uikit/view/UIView.h"

class UIText;

class UICmdTool : public UIView {
    ENGINE_COMPONENT(UICmdTool)
public:
    static constexpr float kTimeLimit = 20.f;

    UICmdTool() = default;

    engine::Ref<UIText> textTitle;

    void Start() override;
    void ShowContent();
    void OnIconRound();
    void OnMergeImage();

    void VisitFields(engine::FieldVisitor& v) override;
};
