/*
 * Asks a multiplication question and reports success only for the right two-digit answer. Awake
 * draws the factors and stores the product; each key tap fills one of two boxes, and the second
 * tap checks the answer and schedules OnResultOk or OnResultFail by name. Success calls
 * callbackClose and closes the gate, while failure clears the boxes for another try at the same
 * question. The layout is computed from the frame, with the logo and number areas side by side in
 * landscape and stacked in portrait.
 */
#include "screens/gate/UIParentGate.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/TextureUtil.h"
#include "screens/gate/ParentGateViewController.h"
#include "uikit/layout/LayOutGrid.h"

ENGINE_REGISTER_COMPONENT(UIParentGate);

namespace {

void SetImage(engine::Image* img, const char* path, bool isUpdateSize = false) {
    if (img) TextureUtil::UpdateImageTexture(img, path, isUpdateSize);
}

void SetRect(engine::GameObject* obj, engine::Vec2 size, engine::Vec2 pos) {
    if (!obj) return;
    auto* rt = engine::RectTransform::Of(obj);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

UIParentGate::UIParentGate() {
    // The index is captured by value and the image is looked up at tap time, because the Refs are
    // not yet filled in the constructor.
    for (int i = 0; i < 10; ++i)
        RegisterMethod("OnClickImageNum" + std::to_string(i), [this, i] { OnClickImageNum(imageNum[i].get()); });
    RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); });
    RegisterMethod("OnResultOk", [this] { OnResultOk(); });
    RegisterMethod("OnResultFail", [this] { OnResultFail(); });
}

engine::Text* UIParentGate::GetImageText(engine::Image* image) {
    if (!image) return nullptr;
    engine::GameObject* child = image->gameObject()->Find("Text");
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void UIParentGate::Awake() {
    UIView::Awake();
    indexInputNum = 0;
    totalInputNum = 2;
    // The smallest product is 3 * 4 = 12, so the answer never has fewer than the two digits that
    // totalInputNum asks for.
    randomNum0 = engine::Random::Range(3, 10);
    randomNum1 = engine::Random::Range(4, 10);
    resultValue = randomNum0 * randomNum1;
    if (engine::Image* s = imageStatus.get()) s->gameObject()->SetActive(false);
    SetText(textMath.get(), std::to_string(randomNum0) + "X" + std::to_string(randomNum1) + "=");
    // The labels are cached here because they are the "Text" children of the box images; taps
    // write to them and the check reads them back.
    textResult0 = GetImageText(imageResult0.get());
    textResult1 = GetImageText(imageResult1.get());
    SetImage(imageLogoBg.get(), IMAGE_LOGO_BG);
    SetImage(imageLogo.get(), IMAGE_LOGO, true);
    SetImage(imageNumBoardBg.get(), IMAGE_NUM_BOARD_BG);
    SetImage(imageResult0.get(), IMAGE_NUM_RESULT_BG);
    SetImage(imageResult1.get(), IMAGE_NUM_RESULT_BG);
    SetImage(imageStatus.get(), IMAGE_STATUS_OK);
    for (auto& key : imageNum) SetImage(key.get(), IMAGE_NUM_BG);
}

void UIParentGate::Start() {
    UIView::Start();
    SetText(textTitle.get(), Language::main().GetString("STR_PARENTGATE"));
    LayOut();
}

void UIParentGate::Update() {
    // UIGameBase skips its own Back handling while the gate is open, so the press is handled here.
    if (engine::Input::backPressed()) OnClickBtnBack();
}

void UIParentGate::LayOut() {
    UIView::LayOut();
    engine::Rect f = frame();
    float W = kContentScale * f.width, H = kContentScale * f.height;
    SetRect(objContent.get(), {W, H}, {0, 0});
    if (Device::isLandscape()) {
        // With W = 900 the logo area is 300 wide around -300 and the number area 600 wide around
        // 150, so they meet at -150 and fill the content exactly.
        SetRect(objLogo.get(), {W / 3, H}, {-W / 3, 0});
        SetRect(objNum.get(), {2 * W / 3, H}, {W / 6, 0});
    } else {
        // Each area takes half the height. With H = 1000 their centres lie 250 above and below the
        // middle.
        SetRect(objLogo.get(), {W, H / 2}, {0, H / 4});
        SetRect(objNum.get(), {W, H / 2}, {0, -H / 4});
    }
    // The pad fills the number area below the title and the question.
    if (engine::GameObject* pad = objNumBoard.get(); pad && objNum.get()) {
        engine::Vec2 area = engine::RectTransform::Of(objNum.get())->sizeDelta();
        // The lower bounds of 0 keep a small screen from producing a negative size.
        SetRect(pad, {std::max(0.0f, area.x - kPadMargin * 2), std::clamp(area.y - kPadTop, 0.0f, kPadMaxHeight)},
                {0, kPadMargin});
    }
    // The pad's rect is read below, so this pass has to run after the sizes above are set.
    UIView::LayOut();
    if (engine::GameObject* pad = objNumBoard.get()) {
        engine::Rect rc = engine::RectTransform::Of(pad)->rect();
        // The ten keys form five columns and two rows. A pad of 500 by 180 gives min(100, 90) = 90
        // unless kMaxKeySide is smaller; the key is then 72 and the gap 13.5.
        float side = std::min({rc.width / 5, rc.height / 2, kMaxKeySide});
        float gap = side * 0.15f, key = side * 0.8f;
        for (auto& k : imageNum)
            if (engine::Image* img = k.get()) engine::RectTransform::Of(img->gameObject())->set_sizeDelta({key, key});
        if (auto* grid = pad->GetComponent<LayOutGrid>()) {
            grid->cellSize = {side, side};
            grid->space = {gap, gap};
            grid->LayOut();
        }
    }
    // The logo is scaled to fit 70 percent of its area, which needs the texture's size, so it is
    // skipped until a sprite with a texture is present.
    if (engine::Image* logo = imageLogo.get(); logo && logo->sprite && logo->sprite->texture() && objLogo.get()) {
        const auto& tex = logo->sprite->texture();
        engine::Rect area = engine::RectTransform::Of(objLogo.get())->rect();
        float scale = Common::GetBestFitScale(static_cast<float>(tex->width()), static_cast<float>(tex->height()),
                                              area.width * 0.7f, area.height * 0.7f);
        logo->gameObject()->set_localScale({scale, scale, 1});
    }
}

void UIParentGate::OnClickImageNum(engine::Image* key) {
    engine::Text* digit = GetImageText(key);
    if (!digit) return;
    // The first tap goes to the tens box and the second to the units box. For 7X8= the taps 5 and
    // 6 give 5 * 10 + 6 = 56, which matches the product.
    engine::Text* box = indexInputNum == 0 ? textResult0.get() : textResult1.get();
    SetText(box, digit->text);
    ++indexInputNum;
    if (indexInputNum < totalInputNum) return;
    // Reset before the check, so the next digit starts at the tens box again.
    indexInputNum = 0;
    int tens = Common::String2Int(textResult0 ? textResult0->text : "");
    int units = Common::String2Int(textResult1 ? textResult1->text : "");
    int answer = tens * 10 + units;
    engine::Image* status = imageStatus.get();
    if (status) status->gameObject()->SetActive(true);
    if (answer == resultValue) {
        SetImage(status, IMAGE_STATUS_OK);
        // The delay leaves the status image on screen before the gate closes. The name must match
        // the one registered in the constructor.
        Invoke("OnResultOk", kResultOkDelay);
    } else {
        SetImage(status, IMAGE_STATUS_FAIL);
        Invoke("OnResultFail", kResultFailDelay);
    }
}

// Leaving this way does not run callbackClose, so a caller waiting for true does not go on.
void UIParentGate::OnClickBtnBack() { ParentGateViewController::main().Close(); }

void UIParentGate::OnResultOk() {
    // The callback runs before Close, while this view is still there to be passed to it.
    if (callbackClose) callbackClose(this, true);
    ParentGateViewController::main().Close();
}

void UIParentGate::OnResultFail() {
    // The factors stay the same; only the typed digits and the status image are cleared.
    indexInputNum = 0;
    if (engine::Image* s = imageStatus.get()) s->gameObject()->SetActive(false);
    SetText(textResult0.get(), "");
    SetText(textResult1.get(), "");
}

void UIParentGate::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objContent", objContent);
    v("objLogo", objLogo);
    v("objNum", objNum);
    v("objMathResult", objMathResult);
    v("objNumBoard", objNumBoard);
    v("imageLogoBg", imageLogoBg);
    v("imageLogo", imageLogo);
    v("imageResult0", imageResult0);
    v("imageResult1", imageResult1);
    v("imageStatus", imageStatus);
    v("imageNumBoardBg", imageNumBoardBg);
    static const char* const kNumNames[10] = {"imageNum0", "imageNum1", "imageNum2", "imageNum3", "imageNum4",
                                               "imageNum5", "imageNum6", "imageNum7", "imageNum8", "imageNum9"};
    // The ten keys are separate named fields, and the order of the names must match the array
    // index, which also picks the tap handler.
    for (int i = 0; i < 10; ++i) v(kNumNames[i], imageNum[i]);
    v("textTitle", textTitle);
    v("textMath", textMath);
    v("indexSelectWord", indexSelectWord);
    v("randomNum0", randomNum0);
    v("randomNum1", randomNum1);
    v("indexInputNum", indexInputNum);
    v("totalInputNum", totalInputNum);
    v("resultValue", resultValue);
}
