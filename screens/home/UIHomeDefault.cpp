/*
 * Opens the home with an animation: the name plate drops in from above while Play rises from
 * below, and then Play bobs up and down. Start lays out first, because Play's target depends on
 * the plate's size. Until isActionFinish is set, LayOut sizes the plate but leaves positions to
 * the tweens, and presses on Play are ignored. Play then pushes the next screen on the navigation
 * controller.
 */
#include "screens/home/UIHomeDefault.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/UITweens.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "screens/level/LevelManager.h"
#include "screens/level/GuankaViewController.h"
#include "screens/level/PlaceViewController.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/widget/UIText.h"

using engine::RectTransform;

ENGINE_REGISTER_COMPONENT(UIHomeDefault);

namespace tween = engine::tween;

UIHomeDefault::UIHomeDefault() { RegisterMethod("OnClickBtnPlay", [this] { OnClickBtnPlay(); }); }

void UIHomeDefault::Awake() {
    UIHomeBase::Awake();
    if (UIText* name = TextName.get()) name->set_text(Common::GetAppNameDisplay());
    timeAction = kTimeAction;
    isActionFinish = false;
}

void UIHomeDefault::Start() {
    UIHomeBase::Start();
    // Must be false before LayOut, or the layout would put the plate at its final place before the
    // drop begins.
    isActionFinish = false;
    LayOut();
    OnUIDidFinish(0);
    RunActionImageName();
    RunActionBtnPlay();
}

void UIHomeDefault::UpdateLanguage() {
    UIHomeBase::UpdateLanguage();
    // The name is the displayed app name of the current language.
    if (UIText* name = TextName.get()) name->set_text(Common::GetAppNameDisplay());
    LayOut();
}

// The plate is the text width plus half a font size at each end. With font size 40 and text 300
// wide, the width is 340 and the landscape height 60. In portrait the height is 80, but in a view
// 360 wide, 340 + 40 exceeds it, so the plate becomes 210 x 160 for two lines. Without a name text
// the size is 0.
UIHomeDefault::PlateRect UIHomeDefault::GetPosOfImageName() const {
    PlateRect r;
    UIText* name = TextName.get();
    int f = name ? name->fontSize() : 0;
    int o = f / 2;
    int t = name ? Common::GetStringLength(name->text(), "Arial", f) : 0;
    engine::Rect view = frame();
    r.width = static_cast<float>(t + 2 * o);
    if (Device::isLandscape()) {
        r.height = 1.5f * f;
    } else {
        r.height = 2.0f * f;
        if (r.width + 2 * o > view.width) {
            r.width = r.width / 2 + 2 * o;
            r.height = 4.0f * f;
        }
    }
    r.x = 0;
    // Halfway between the view's centre and the lower edge of the top bar: height 1000 and bar 160
    // give (500 - 160) / 2 = 170.
    r.y = (view.height / 2 - topBarHeight) / 2;
    return r;
}

engine::Vec2 UIHomeDefault::GetPosOfBtnPlay() const {
    PlateRect plate = GetPosOfImageName();
    float h = 0;
    if (engine::Image* img = imageBgName.get()) h = RectTransform::Of(img->gameObject())->size().y;
    // Midway between the plate's lower edge and the view's bottom. With plate y 170, plate height
    // 160 and view height 1000, this is (170 - 80 - 500) / 2 = -205. The height is read from the
    // plate's rectangle, so LayOut must have sized it already.
    return {0, (plate.y - h / 2 - frame().height / 2) / 2};
}

void UIHomeDefault::LayOut() {
    UIHomeBase::LayOut();
    if (engine::Image* img = imageBgName.get()) {
        PlateRect plate = GetPosOfImageName();
        auto* rt = RectTransform::Of(img->gameObject());
        rt->set_sizeDelta({plate.width, plate.height});
        if (isActionFinish) rt->set_anchoredPosition({plate.x, plate.y});
    }
    // Left alone while the bobbing runs, since that sequence sets the same position.
    if (engine::Button* play = btnPlay.get(); play && isActionFinish && !upDown_.IsActive())
        RectTransform::Of(play->gameObject())->set_anchoredPosition(GetPosOfBtnPlay());
    UIHomeBase::LayOut();
}

void UIHomeDefault::RunActionImageName() {
    engine::Image* img = imageBgName.get();
    if (!img) return;
    PlateRect plate = GetPosOfImageName();
    auto* rt = RectTransform::Of(img->gameObject());
    // Starts wholly above the view: y is measured from the centre, so half the view height is its
    // top edge.
    rt->set_anchoredPosition({0, frame().height / 2 + plate.height});
    tween::AnchorPos(rt, {plate.x, plate.y}, timeAction).SetLink(this);
}

void UIHomeDefault::RunActionBtnPlay() {
    engine::Button* play = btnPlay.get();
    if (!play) {
        // With no Play button there is no tween to finish, so the flag is set here and LayOut may
        // place the plate.
        isActionFinish = true;
        return;
    }
    auto* rt = RectTransform::Of(play->gameObject());
    rt->set_anchoredPosition({0, -frame().height / 2 - rt->size().y});
    tween::AnchorPos(rt, GetPosOfBtnPlay(), timeAction).SetLink(this).OnComplete([this] {
        RunActionUpDown();
        isActionFinish = true;
    });
}

void UIHomeDefault::RunActionUpDown() {
    engine::Button* play = btnPlay.get();
    if (!play) return;
    auto* rt = RectTransform::Of(play->gameObject());
    float y = GetPosOfBtnPlay().y, step = rt->size().y / 10, t = 4 * timeAction;
    upDown_ = tween::NewSequence().SetLink(this);
    // A button 100 high resting at y -205 goes to -195, -205, -215 and back to -205. Ending where
    // it began lets the loop restart without a jump. Each leg takes four times timeAction.
    upDown_.Append(tween::AnchorPosY(rt, y + step, t))
        .Append(tween::AnchorPosY(rt, y, t))
        .Append(tween::AnchorPosY(rt, y - step, t))
        .Append(tween::AnchorPosY(rt, y, t))
        .SetLoops(-1, engine::LoopType::Restart);
}

void UIHomeDefault::OnClickBtnPlay() {
    UIViewController* con = controller();
    if (!isActionFinish || !con) return;
    NaviViewController* navi = con->naviController;
    if (!navi) {
        engine::Log::Warning("UIHomeDefault Play: the home is not in a navigation controller");
        return;
    }
    ++playCount;
    // The count comes from the place list parsed in UIHomeBase::Init. With 0 or 1 places there is
    // nothing to choose, so GuankaViewController is pushed directly.
    if (Vantor::Game::LevelManager::main().placeTotal() > 1)
        navi->Push(&PlaceViewController::main());
    else
        navi->Push(&GuankaViewController::main());
}

void UIHomeDefault::VisitFields(engine::FieldVisitor& v) {
    UIHomeBase::VisitFields(v);
    v("btnPlay", btnPlay);
    v("timeAction", timeAction);
    v("isActionFinish", isActionFinish);
}
