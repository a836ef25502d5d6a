/*
 * Works out bar insets and screen changes from the screen, the platform flags and the platform
 * bridge. Pixel insets come from the bar heights and the orientation, and world insets pass the
 * same pixels through the chosen camera. The public metrics hold function pointers, so a read runs
 * the whole chain again and nothing is cached but the camera. The change detectors share static
 * state, which makes their answers depend on who asked before.
 */
#include "foundation/Device.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/CommonPlatformWrapper.h"
#include "foundation/DataApp.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"

using engine::Log;
using engine::Screen;
using engine::ScreenOrientation;

namespace {
engine::Ref<engine::Camera>& CameraSlot() {
    static engine::Ref<engine::Camera> s;
    return s;
}

const char* OrientationName(int o) {
    switch (static_cast<ScreenOrientation>(o)) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

// One detector: the first call (both values 0) takes the current value as
// both; later calls answer whether it differs from the last one seen.
bool Changed(int now, int& pre, int& cur) {
    // Widths 1080, 1080, 1920, 1920 on successive calls answer false, false, true, false.
    if (pre == 0 && cur == 0) pre = cur = now;
    cur = now;
    bool changed = cur != pre;
    pre = cur;
    return changed;
}
}  // namespace

// Setting up these constants stores function pointers and calls nothing, so no screen, camera or
// bridge is needed at static initialization.
const DeviceMetric Device::offsetTop{&Device::TopPx};
const DeviceMetric Device::offsetBottom{&Device::BottomPx};
const DeviceMetric Device::offsetLeft{&Device::LeftPx};
const DeviceMetric Device::offsetRight{&Device::RightPx};
const DeviceMetric Device::offsetTopWorld{[] { return ToWorld(TopPx()); }};
const DeviceMetric Device::offsetBottomWorld{[] { return ToWorld(BottomPx()); }};
const DeviceMetric Device::offsetLeftWorld{[] { return ToWorld(LeftPx()); }};
const DeviceMetric Device::offsetRightWorld{[] { return ToWorld(RightPx()); }};
// With a bottom inset of 0.2 and an ad height of 1 this gives 1.3. Without a camera the inset part
// is 0 but the banner part still counts.
const DeviceMetric Device::offsetBottomWithAdBannerWorld{
    [] { return ToWorld(BottomPx()) + 1.1f * AdKitCommon::main().heightAdWorld; }};

Device& Device::main() {
    static Device instance;
    return instance;
}

// A square screen counts as portrait.
bool Device::isLandscape() { return Screen::width() > Screen::height(); }

bool Device::isLandscapeLeft() {
    // The editor is treated as landscape-left, and isLandscapeRight answers the opposite there, so
    // the two never both hold.
    if (Platform2::isEditor) return true;
    return Screen::orientation() == ScreenOrientation::LandscapeLeft;
}

bool Device::isLandscapeRight() {
    if (Platform2::isEditor) return false;
    return Screen::orientation() == ScreenOrientation::LandscapeRight;
}

int Device::heightSystemTopBar() {
    // Tested before the editor, so the fixed height also applies when both flags are set.
    if (Platform2::isMiniProgram) return 160;
    if (Platform2::isEditor) return 0;
    return Common::GetHeightSystemTopBar();
}

int Device::heightSystemHomeBar() { return Common::GetHeightSystemHomeBar(); }

float Device::TopPx() { return isLandscape() ? 0.f : static_cast<float>(heightSystemTopBar()); }

// Portrait keeps the home bar clear. In landscape, iOS reserves the top bar's height here and
// other platforms reserve nothing.
float Device::BottomPx() {
    if (!isLandscape()) return static_cast<float>(heightSystemHomeBar());
    return Platform2::isiOS ? static_cast<float>(heightSystemTopBar()) : 0.f;
}

float Device::LeftPx() {
    // Android's landscape inset is put wholly on the right side by RightPx, so the left stays 0.
    if (!isLandscape() || Platform2::isAndroid) return 0;
    return isLandscapeLeft() ? static_cast<float>(heightSystemTopBar()) : 0.f;
}

float Device::RightPx() {
    if (!isLandscape()) return 0;
    // With a top bar of 80 and a home bar of 40, landscape-right gives 40 and other landscape
    // states give 80.
    if (Platform2::isAndroid)
        return static_cast<float>(isLandscapeRight() ? heightSystemHomeBar() : heightSystemTopBar());
    // Off Android the top bar's height follows the rotation: on the left for landscape-left, on
    // the right for landscape-right.
    return isLandscapeRight() ? static_cast<float>(heightSystemTopBar()) : 0.f;
}

float Device::ToWorld(float px) {
    engine::Camera* cam = camera();
    return cam ? Common::ScreenToWorldWidth(*cam, px) : 0.f;
}

bool Device::isScreenDidChange() { return isScreenWidthDidChange() || isScreenHeightDidChange(); }

// Asking uses up the change. isScreenDidChange reads the same state, so a second caller in the
// same frame is told false.
bool Device::isScreenWidthDidChange() { return Changed(Screen::width(), screenWidthPre, screenWidthCur); }

bool Device::isScreenHeightDidChange() {
    bool changed = Changed(Screen::height(), screenHeightPre, screenHeightCur);
    if (changed) Log::Debug(Log::Cat("isScreenHeightDidChange Screen.height=", screenHeightCur));
    return changed;
}

bool Device::isDeviceDidRotation() {
    bool changed = Changed(static_cast<int>(Screen::orientation()), orientationPre, orientationCur);
    if (changed) Log::Debug(std::string("DeviceDidRotation Screen.orientation=") + OrientationName(orientationCur));
    return changed;
}

void Device::ResetScreenWatch() {
    // A pair of zeros makes the next call of a detector take the current value and answer false.
    orientationPre = orientationCur = 0;
    screenWidthPre = screenWidthCur = screenHeightPre = screenHeightCur = 0;
}

void Device::InitOrientation() {
    if (Platform2::isMiniProgram) return;
    bool pad = AppVersion::appForPad();
    // Auto-rotation is chosen first and the four flags then narrow it. Exactly one pair is on: a
    // pad package gets both landscape sides and neither portrait one.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::autorotateToPortrait = !pad;
    Screen::autorotateToPortraitUpsideDown = !pad;
    Screen::autorotateToLandscapeLeft = pad;
    Screen::autorotateToLandscapeRight = pad;
}

bool Device::isiPhoneX() {
    try {
        return CommonPlatformWrapper::platform()->isiPhoneX();
    } catch (const std::exception& e) {
        // A bridge failure that throws a standard exception is logged and counts as "not this
        // model", so layout code can go on.
        Log::Error(std::string("app-information bridge isiPhoneX failed: ") + e.what());
        return false;
    }
}

engine::Vec2 Device::sizeDesign() {
    engine::GameObject* canvas = DataApp::main().mainCanvas();
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    return scaler ? scaler->referenceResolution() : engine::Vec2{0, 0};
}

engine::Camera* Device::camera() {
    // The scene root is asked while the slot is empty, and its camera is then kept. A different
    // mainCamera on the root is not picked up as long as the kept one still answers.
    if (!CameraSlot().get())
        if (AppSceneBase* root = AppSceneBase::main()) CameraSlot() = root->mainCamera.get();
    return CameraSlot().get();
}

// Passing null empties the slot, so the next camera() goes back to the scene root.
void Device::SetCamera(engine::Camera* cam) { CameraSlot() = cam; }
