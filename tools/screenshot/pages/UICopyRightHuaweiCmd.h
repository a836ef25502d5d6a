#pragma once
// The store copyright page of a command-line job: 750 x 1334, the store's
// certificate background with the job's title and app id, laid out as the
// screenshot tool's page. One second after it is first drawn the window is
// saved to the job's output file and the program ends.
#include "uikit/view/UIView.h"

namespace engine {
class Text;
}
class UIImage;

class UICopyRightHuaweiCmd : public UIView {
    ENGINE_COMPONENT(UICopyRightHuaweiCmd)
public:
    UICopyRightHuaweiCmd();
    engine::Ref<UIImage> imageBg;
    engine::Ref<engine::Text> textName, textAppId;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void SaveScreen();
    void VisitFields(engine::FieldVisitor& v) override;
};
