#pragma once
// The parental gate's view: a multiplication of a number from 3 to 9 by one
// from 4 to 9, answered with two presses on a number pad. A right answer is
// reported to callbackClose after 0.5 s and the gate closes; a wrong one is
// shown for 1 s, then the boxes empty and the same question stays. Back
// closes without reporting. The timed calls die with the view, so nothing is
// reported once the gate has closed.
#include <array>
#include <functional>

#include "uikit/view/UIView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIParentGate;
using OnUIParentGateDidCloseDelegate = std::function<void(UIParentGate*, bool)>;

class UIParentGate : public UIView {
    ENGINE_COMPONENT(UIParentGate)
public:
    static constexpr const char* IMAGE_DIR = "UI/ParentGate";
    static constexpr const char* IMAGE_LOGO_BG = "UI/ParentGate/LogoBg";
    static constexpr const char* IMAGE_LOGO = "UI/ParentGate/Logo";
    static constexpr const char* IMAGE_NUM_BOARD_BG = "UI/ParentGate/NumBoardBg";
    static constexpr const char* IMAGE_NUM_BG = "UI/ParentGate/NumBg";
    static constexpr const char* IMAGE_NUM_RESULT_BG = "UI/ParentGate/ResultBg";
    static constexpr const char* IMAGE_STATUS_OK = "UI/ParentGate/StatusOk";
    static constexpr const char* IMAGE_STATUS_FAIL = "UI/ParentGate/StatusFail";
    static constexpr float kContentScale = 0.8f;
    static constexpr float kMaxKeySide = 160;
    // The pad: this far from the number area's sides and foot, below the
    // title and the question (kPadTop), at most kPadMaxHeight high.
    static constexpr float kPadMargin = 24, kPadTop = 240, kPadMaxHeight = 380;
    static constexpr float kResultOkDelay = 0.5f;
    static constexpr float kResultFailDelay = 1.0f;

    UIParentGate();

    engine::Ref<engine::GameObject> objContent, objLogo, objNum, objMathResult, objNumBoard;
    engine::Ref<engine::Image> imageLogoBg, imageLogo, imageResult0, imageResult1, imageStatus, imageNumBoardBg;
    std::array<engine::Ref<engine::Image>, 10> imageNum;
    engine::Ref<engine::Text> textTitle, textMath;
    engine::Ref<engine::Text> textResult0, textResult1;
    int indexSelectWord = 0;
    int randomNum0 = 0, randomNum1 = 0;
    int indexInputNum = 0, totalInputNum = 2;
    int resultValue = 0;
    OnUIParentGateDidCloseDelegate callbackClose;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;

    void OnClickImageNum(engine::Image* key);
    void OnClickBtnBack();
    void OnResultOk();
    void OnResultFail();
    // The child text "Text" of an image.
    static engine::Text* GetImageText(engine::Image* image);

    void VisitFields(engine::FieldVisitor& v) override;
};
