/*
 * Walks the capture targets, saves a picture of their pages, then makes the targets that are not
 * rendered by resizing those pictures. In a run OnGotoScrenShot puts a page up, the page's finish
 * callback starts the save, and OnSave schedules DoAutoSaveOneScreenShot for the next page or
 * target. When no rendered target is left, DoConvertScreenImageSize steps through the others on a
 * timer. All steps share indexDevice, indexScreenShot and deviceInfoNow, which must agree before a
 * page is chosen or a path is built. Update watches for size changes and late pages, and FinishRun
 * ends the run.
 */
#include "tools/screenshot/UIScreenShotController.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureRaw.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/Language.h"
#include "foundation/LoadTexture.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"
#include "foundation/TextureUtil.h"
#include "screens/game/GameManager.h"
#include "tools/imageconvert/ImageConvert.h"
#include "screens/level/LevelManager.h"
#include "tools/screenshot/ScreenDeviceInfo.h"
#include "tools/screenshot/ToolSettings.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/controller/NaviViewController.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UIScreenShotController);

namespace {

// The slot is a function-local static, so it is built at first use and does not depend on the
// order in which static objects are set up.
engine::Ref<UIScreenShotController>& MainSlot() {
    static engine::Ref<UIScreenShotController> s;
    return s;
}

// These targets have a single page; UpdateTotal gives other names the full page count.
bool IsSpecial(const std::string& name) {
    return name == "icon" || name == "adhome" || name == "copyright" || name == "copyright_hd";
}

}  // namespace

UIScreenShotController* UIScreenShotController::main() { return MainSlot().get(); }

UIScreenShotController::UIScreenShotController() {
    // Invoke is given some of these names as strings further down, so a renamed entry has to
    // change in both places.
    RegisterMethod("DoAutoSaveOneScreenShot", [this] { DoAutoSaveOneScreenShot(); });
    RegisterMethod("DoConvertScreenImageSize", [this] { DoConvertScreenImageSize(); });
    RegisterMethod("OnScreenShotImageConvert", [this] { OnScreenShotImageConvert(); });
    RegisterMethod("OnClickSaveAuto", [this] { OnClickSaveAuto(); });
    RegisterMethod("OnClickSave", [this] { OnClickSave(); });
    RegisterMethod("OnClickDeviceNext", [this] { OnClickDeviceNext(); });
    RegisterMethod("OnClickDevicePre", [this] { OnClickDevicePre(); });
    RegisterMethod("OnClickLanguageCN", [this] { OnClickLanguageCN(); });
    RegisterMethod("OnClickLanguageEn", [this] { OnClickLanguageEn(); });
    RegisterMethod("OnClickScreenShotNext", [this] { OnClickScreenShotNext(); });
    RegisterMethod("OnClickScreenShotPre", [this] { OnClickScreenShotPre(); });
    RegisterMethod("OnClickClearScreenShot", [this] { OnClickClearScreenShot(); });
    RegisterMethod("OnClickBtnWeibo", [this] { OnClickBtnWeibo(); });
    RegisterMethod("OnClickBtnIcon", [this] { OnClickBtnIcon(); });
    RegisterMethod("OnClickBtnAdHome", [this] { OnClickBtnAdHome(); });
    RegisterMethod("OnClickBtnCopyRight", [this] { OnClickBtnCopyRight(); });
    RegisterMethod("OnClickBtnIconConvert", [this] { OnClickBtnIconConvert(); });
    RegisterMethod("OnClickBtnPngConVert", [this] { OnClickBtnPngConVert(); });
    RegisterMethod("GotoMainScene", [this] { GotoMainScene(); });
}

// Unscaled time keeps the page timeout and the run time independent of the engine's time scale.
double UIScreenShotController::Now() { return engine::Time::unscaledTime(); }

void UIScreenShotController::Awake() {
    UIView::Awake();
    MainSlot() = this;
    Log::Debug("UIScreenShotController Awake");
    Vantor::Game::GameManager::main().isLoadGameScreenShot = true;
    auto& levels = Vantor::Game::LevelManager::main();
    // The level data is parsed before GotoDevice below, which may already put up a page.
    levels.ParsePlaceList();
    levels.ParseGuanka();
    // The view works on a filtered copy of the device table. indexDevice counts positions in this
    // copy, while d.index is the position the filter compares with, so the two differ as soon as a
    // target is left out.
    listDevice.clear();
    const auto& settings = ToolSettings::main();
    for (const auto& d : ScreenDeviceInfo::main().listDevice)
        if (settings.AllowsDevice(d.name, d.index)) listDevice.push_back(d);
    if (listDevice.empty()) Log::Error("UIScreenShotController: TM_TOOL_DEVICES leaves no capture target");
    indexScreenShot = 0;
    indexDevice = 0;
    if (!listDevice.empty()) {
        deviceInfoNow = listDevice[0];
        SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    }
    GotoDevice(0);
}

void UIScreenShotController::Start() {
    UIView::Start();
    // The size is recorded here so that Update reacts only to changes made after Start.
    seenWidth_ = engine::Screen::width();
    seenHeight_ = engine::Screen::height();
    LoadShot();
    UpdateTitle();
    LayOut();
    // With no target left by the filter the run is not started, and lastRunState is not touched.
    if (ToolSettings::main().autoRun && !listDevice.empty()) OnClickSaveAuto();
}

void UIScreenShotController::OnDestroy() {
    // The slot is cleared only if it still holds this view; another instance may have taken it
    // over in its own Awake.
    if (MainSlot().get() == this) MainSlot() = nullptr;
    UIView::OnDestroy();
}

void UIScreenShotController::Update() {
    int w = engine::Screen::width(), h = engine::Screen::height();
    if (w != seenWidth_ || h != seenHeight_) {
        seenWidth_ = w;
        seenHeight_ = h;
        // A device button outside the editor only asks for the new size. The page goes up here,
        // once the size has changed, so that it is laid out for the new target.
        if (isClickNextPreDevice) {
            isClickNextPreDevice = false;
            OnGotoScrenShot(indexScreenShot);
        }
        UpdateTitle();
        if (AppSceneBase* root = AppSceneBase::main()) root->OnResize();
        LayOut();
    }
    // The time limit applies only while an automatic run waits for a page, and counts from the
    // moment OnGotoScrenShot showed it. With the default of 30 seconds, a page that has not called
    // back after that ends the run as failed instead of stalling it, because nothing else would
    // schedule the next step.
    if (waitingForPage_ && isRunDoAutoSaveOneScreenShot && Now() - pageShownAt_ > ToolSettings::main().pageSeconds) {
        waitingForPage_ = false;
        FinishRun(RunState::Failed,
                  Log::Cat("page ", indexScreenShot + 1, " of device ", deviceInfoNow.name, " (entry ",
                           deviceInfoNow.index, ", ", deviceInfoNow.width, " x ", deviceInfoNow.height, ", ",
                           GetLanguageNameKey(), ") did not report ready within ", ToolSettings::main().pageSeconds,
                           " s: the automatic run stopped"));
    }
}

void UIScreenShotController::LayOut() {
    UIView::LayOut();
    if (AppSceneBase* root = AppSceneBase::main())
        if (engine::Camera* cam = root->mainCamera.get()) {
            engine::Vec2 world = Common::GetWorldSize(*cam);
            screenDisplayWordWidth = world.x;
            screenDisplayWordHeight = world.y;
        }
    // The page is laid out last, after the tool view and the world size are up to date.
    if (UIViewController* page = shotItemInfo.controller) page->LayOutView();
}

// ---- targets ----

void UIScreenShotController::SetScreen(int w, int h) {
    // A size of zero or less is ignored, which also keeps the divisions below from dividing by
    // zero.
    if (w <= 0 || h <= 0) return;
    if (engine::Screen::width() == w && engine::Screen::height() == h) return;
    if (Platform2::isWin) {
        // The target is scaled to fit into 1920 x 1080 with its shape kept. For 2048 x 1536 the
        // factors are 0.9375 and 0.703125; the smaller one gives 1440 x 1080. DoSave brings the
        // picture back to the target's own size.
        float s = std::min(1920.0f / w, 1080.0f / h);
        w = static_cast<int>(w * s);
        h = static_cast<int>(h * s);
    }
    engine::Screen::SetSize(w, h);
}

// Page count, page configuration and language all follow deviceInfoNow, so callers set it first.
void UIScreenShotController::ApplyTarget() {
    UpdateTotal();
    screenShotConfig.deviceInfo = deviceInfoNow;
    Language::main().SetLanguage(deviceInfoNow.lan, true);
}

void UIScreenShotController::GotoDevice(int index) {
    if (listDevice.empty()) return;
    // An index out of range is clamped: with three targets, -1 gives 0 and 7 gives 2.
    if (index < 0) index = 0;
    if (index >= static_cast<int>(listDevice.size())) index = static_cast<int>(listDevice.size()) - 1;
    indexDevice = index;
    deviceInfoNow = listDevice[index];
    ApplyTarget();
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    bool sized = engine::Screen::width() == deviceInfoNow.width && engine::Screen::height() == deviceInfoNow.height;
    // The frame step goes on once the screen has the size.
    if (!Platform2::isEditor && !sized) return;
    OnGotoScrenShot(indexScreenShot);
}

void UIScreenShotController::GotoDeviceByName(const std::string& name) {
    // If the screen does not have the target's size yet, GotoDevice returns without a page, and
    // this flag lets Update show it after the change.
    isClickNextPreDevice = true;
    int i = FindDeviceByName(name);
    if (i < 0) {
        Log::Warning("UIScreenShotController: no capture target " + name + " in this run");
        return;
    }
    GotoDevice(i);
}

// Moves to the next target of the wanted kind and wraps to the first one at the end. With kinds
// main, main, other, main and indexDevice 1, asking for main gives 3 and found true; asked again,
// it gives 0 and found false. The runs take false as the sign that the pass is over, although the
// current target has still changed.
void UIScreenShotController::OnDeviceNext(bool isMain, bool& found) {
    found = false;
    int first = -1, next = -1;
    for (int i = 0; i < static_cast<int>(listDevice.size()); ++i) {
        if (listDevice[i].isMain != isMain) continue;
        if (first < 0) first = i;
        if (i > indexDevice && next < 0) next = i;
    }
    // Without a target of this kind nothing changes and found stays false.
    if (first < 0) return;
    found = next >= 0;
    indexDevice = found ? next : first;
    deviceInfoNow = listDevice[indexDevice];
    ApplyTarget();
    // Converted targets are made from files, so the screen keeps its size for them.
    if (isMain) SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    if (Platform2::isEditor) OnGotoScrenShot(indexScreenShot);
}

// Scans from the end, so the first hit below indexDevice is the nearest one; from the first target
// of the kind it wraps to the last.
void UIScreenShotController::OnDevicePre(bool isMain) {
    int last = -1, pre = -1;
    for (int i = static_cast<int>(listDevice.size()) - 1; i >= 0; --i) {
        if (listDevice[i].isMain != isMain) continue;
        if (last < 0) last = i;
        if (i < indexDevice && pre < 0) pre = i;
    }
    if (last < 0) return;
    indexDevice = pre >= 0 ? pre : last;
    deviceInfoNow = listDevice[indexDevice];
    ApplyTarget();
    if (isMain) SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    if (Platform2::isEditor) OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

int UIScreenShotController::GetFirstDevice(bool isMain) const {
    for (int i = 0; i < static_cast<int>(listDevice.size()); ++i)
        if (listDevice[i].isMain == isMain) return i;
    return 0;
}

// The result 0 can also mean that there is no such target. The conversion pass asks after
// InitConvertDevice has found one.
int UIScreenShotController::GetLastDevice(bool isMain) const {
    for (int i = static_cast<int>(listDevice.size()) - 1; i >= 0; --i)
        if (listDevice[i].isMain == isMain) return i;
    return 0;
}

// When several targets share a name, for example one per language, the first in the list is
// returned.
int UIScreenShotController::FindDeviceByName(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(listDevice.size()); ++i)
        if (listDevice[i].name == name) return i;
    return -1;
}

// ---- pages ----

void UIScreenShotController::OnGotoScrenShot(int idx) {
    if (!deviceInfoNow.isMain) return;
    Vantor::Game::GameManager::main().indexScreenshot = idx;
    shotItemInfo = screenShotConfig.GetPage(deviceInfoNow, idx);
    UIViewController* page = shotItemInfo.controller;
    if (!page) return;
    // The page draws for the target being captured (HD badge, HD name).
    if (auto* target = dynamic_cast<capture::ShotTarget*>(page)) target->infoScreenShot = deviceInfoNow;
    // The callback holds a Ref rather than this, and does nothing if the Ref no longer yields the
    // view when the page reports.
    engine::Ref<UIScreenShotController> self(this);
    page->callbackUIFinish = [self] {
        if (UIScreenShotController* s = self.get()) s->OnUIDidFinishCallBack();
    };
    if (auto* navi = dynamic_cast<NaviViewController*>(controller())) {
        // The previous page is popped first, so capture pages replace each other instead of piling
        // up on the stack.
        navi->Pop();
        navi->Push(page);
    }
    waitingForPage_ = true;
    // The clock restarts with each page, so the limit in Update is per page and not per target.
    pageShownAt_ = Now();
}

void UIScreenShotController::UpdateTotal() {
    totalScreenShot = IsSpecial(deviceInfoNow.name) ? 1 : screenShotConfig.GetTotalPage();
}

void UIScreenShotController::UpdateTitle() {
    std::string key = deviceInfoNow.name == "adhome" ? "AdHome" : deviceInfoNow.name;
    // The shot number is shown from 1, like the file names: indexScreenShot 0 is shot 1 and is
    // saved as 1.jpg for an ordinary device.
    std::string title = Log::Cat("dev:", key, " lan:", GetLanguageNameKey(), " shot:", indexScreenShot + 1,
                                 " deviceinfo:w=", deviceInfoNow.width, " h=", deviceInfoNow.height,
                                 " screen:w=", engine::Screen::width(), " h=", engine::Screen::height());
    Log::Debug(title);
    if (engine::Text* t = textScreen.get()) t->text = title;
}

// Any language other than Chinese counts as "en". The result is also a folder name in the save
// paths, so changing it moves the output.
std::string UIScreenShotController::GetLanguageNameKey() const {
    Log::Debug("GetLanguageNameKey value=" + std::to_string(deviceInfoNow.lan));
    return deviceInfoNow.lan == Chinese ? "cn" : "en";
}

void UIScreenShotController::LoadShot() {
    UpdateTotal();
    Log::Debug("totalScreenShot=" + std::to_string(totalScreenShot));
    OnGotoScrenShot(indexScreenShot);
}

// Only an automatic run saves when the page reports; when browsing by hand the report just ends
// the wait.
void UIScreenShotController::OnUIDidFinishCallBack() {
    waitingForPage_ = false;
    if (isRunDoAutoSaveOneScreenShot) DoClickSave();
}

// ---- buttons ----

void UIScreenShotController::OnClickDeviceNext() {
    // Raised before the size change so that Update shows the page when the new size arrives.
    isClickNextPreDevice = true;
    bool found = false;
    OnDeviceNext(true, found);
}

void UIScreenShotController::OnClickDevicePre() {
    isClickNextPreDevice = true;
    OnDevicePre(true);
}

void UIScreenShotController::OnClickLanguageCN() {
    Language::main().SetLanguage(Chinese, true);
    UpdateTitle();
}

void UIScreenShotController::OnClickLanguageEn() {
    Language::main().SetLanguage(English, true);
    UpdateTitle();
}

void UIScreenShotController::OnClickScreenShotNext() {
    // Page numbers wrap in both directions: with five pages, next after 4 is 0, and previous
    // before 0 is 4.
    if (++indexScreenShot >= totalScreenShot) indexScreenShot = 0;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickScreenShotPre() {
    if (--indexScreenShot < 0) indexScreenShot = totalScreenShot - 1;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickClearScreenShot() {
    if (engine::GameObject* b = btnClear.get()) b->SetActive(false);
    if (!ClearOutputRoot())
        ShowMessage("the app type or key name is not a plain name: the output root " + OutputRoot() +
                    " is not one app's, nothing deleted");
}

bool UIScreenShotController::ClearOutputRoot() {
    // Each part must name one folder: not blank, not "." or "..", no separator.
    auto plainName = [](const std::string& s) {
        return s.find_first_not_of(" \t\r\n") != std::string::npos && s != "." && s != ".." &&
               s.find_first_of("/\\") == std::string::npos;
    };
    const Config& config = Config::main();
    // The root is deleted with all its content, so both parts are checked before the path is used.
    // With the name "..", BASE/type/.. would be BASE itself, and the folders of other apps would
    // go too. On false nothing has been deleted.
    if (!plainName(config.appKeyType()) || !plainName(config.appKeyName())) {
        Log::Error("UIScreenShotController: the output root " + OutputRoot() +
                   " does not end in one app's type and key name: not cleared");
        return false;
    }
    std::string root = OutputRoot();
    if (FileUtil::DirIsExist(root)) FileUtil::DeleteDir(root);
    Log::Debug("UIScreenShotController cleared " + root);
    return true;
}

void UIScreenShotController::OnClickBtnCopyRight() {
    indexScreenShot = 0;
    indexDevice = 0;
    auto& table = ScreenDeviceInfo::main();
    // The shared device table itself is emptied, not just this view's copy, and the device filter
    // is not applied to the new list. Going back to the other targets means filling the table
    // again.
    table.listDevice.clear();
    table.CreateDevice(ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI, ScreenDeviceInfo::SCREEN_WIDTH_COPY_RIGHT_HUAWEI,
                       ScreenDeviceInfo::SCREEN_HEIGHT_COPY_RIGHT_HUAWEI, false, true);
    listDevice = table.listDevice;
    deviceInfoNow = listDevice.front();
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    // The delay leaves two seconds between the size change and the first step of the run.
    Invoke("OnClickSaveAuto", 2);
}

void UIScreenShotController::OnClickBtnIconConvert() { ImageConvert::main().OnConvertIcon(); }

void UIScreenShotController::OnClickBtnPngConVert() {
    Log::Debug("UIScreenShotController OnClickBtnPngConVert start");
    OnScreenShotImageConvert();
}

void UIScreenShotController::OnPngConVert() { Invoke("OnScreenShotImageConvert", 2); }

// Starts a run at page 0 of the current target. Targets earlier in the list are not visited, since
// the run only moves forward; at launch the current target is the first one.
void UIScreenShotController::OnClickSaveAuto() {
    isAllMainDeviceFinish = false;
    indexScreenShot = 0;
    runStartedAt_ = Now();
    tickTotalTimeSecond = 0;
    // Must be set before DoAutoSaveOneScreenShot, which returns at once without it, and it is also
    // what makes a page's report trigger a save.
    isRunDoAutoSaveOneScreenShot = true;
    lastRunState = RunState::Running;
    lastFailure.clear();
    ShowScreenShotUI(false);
    DoAutoSaveOneScreenShot();
}

void UIScreenShotController::OnClickSave() {
    // With the flag down, the step that OnSave schedules returns at once, so a single picture is
    // taken, and DoSave shows the controls again.
    isRunDoAutoSaveOneScreenShot = false;
    DoClickSave();
}

void UIScreenShotController::ShowScreenShotUI(bool isShow) {
    if (engine::GameObject* c = objContent.get()) c->SetActive(isShow);
}

void UIScreenShotController::GotoMainScene() { engine::Engine::Get().LoadScene("MainScene"); }

// ---- saving ----

void UIScreenShotController::DoClickSave() {
    // The controls are hidden before the wait, so that they are gone from the frame that is read.
    ShowScreenShotUI(false);
    StartRoutine(SaveAfterFrame());
}

engine::Routine UIScreenShotController::SaveAfterFrame() {
    // On Windows the wait is 0.2 seconds, or 0.1 with the editor switch on; elsewhere it is 0.
    co_await engine::WaitSeconds(Platform2::isWin ? static_cast<float>(delayTimeDeviceChange()) : 0.0f);
    OnSave();
}

void UIScreenShotController::OnSave() {
    // The picture is saved before the index moves on, because the file name is built from
    // indexScreenShot.
    DoSave();
    if (!isAllMainDeviceFinish) {
        ++indexScreenShot;
        Invoke("DoAutoSaveOneScreenShot", 0.5f);
    }
}

std::string UIScreenShotController::OutputRoot() {
    const Config& c = Config::main();
    return ResManager::dirProjectOutPut() + "/" + c.appKeyType() + "/" + c.appKeyName();
}

std::string UIScreenShotController::ResourceDataRoot() {
    const Config& c = Config::main();
    return ResManager::dirResourceData() + "/" + c.appKeyType() + "/" + c.appKeyName();
}

// Builds the folder for the current target and creates it, so even asking for a path touches the
// disk. A Chinese 800 x 480 device named 480p gives screenshot/heng/cn/480p under the output root.
// A square target goes to "shu", because "heng" needs a width above the height.
std::string UIScreenShotController::GetSaveDir() const {
    const ScreenShotInfo& d = deviceInfoNow;
    std::string dir;
    if (d.name == "adhome") dir = OutputRoot() + "/" + d.name + "/" + (d.isHd ? "heng" : "shu") + "/" + GetLanguageNameKey();
    else if (d.name == "icon") dir = ResourceDataRoot() + "/" + d.name + (d.isHd ? "hd" : "");
    else if (d.name == "copyright" || d.name == "copyright_hd") dir = OutputRoot() + "/" + d.name + (d.isHd ? "hd" : "");
    else
        dir = OutputRoot() + (d.height < d.width ? "/screenshot/heng" : "/screenshot/shu") + "/" + GetLanguageNameKey() +
              "/" + d.name;
    FileUtil::CreateDir(dir);
    return dir;
}

std::string UIScreenShotController::GetSaveScreenShotFilePath(bool isPng) const {
    std::string dir = GetSaveDir();
    std::string n = std::to_string(indexScreenShot + 1);
    if (!isPng) return dir + "/" + n + ".jpg";
    // The PNG copies have a subfolder of their own: page 0 is 1.jpg in the target's folder and
    // png/1.png below it.
    FileUtil::CreateDir(dir + "/png");
    return dir + "/png/" + n + ".png";
}

std::string UIScreenShotController::GetSaveFilePath() const {
    const ScreenShotInfo& d = deviceInfoNow;
    // The banner carries its size in the name: 1024 x 500 becomes ad_home_1024x500.png.
    if (d.name == "adhome")
        return GetSaveDir() + "/ad_home_" + std::to_string(d.width) + "x" + std::to_string(d.height) + ".png";
    if (d.name == "icon") return GetSaveDir() + "/icon.jpg";
    if (d.name == "copyright") return GetSaveDir() + "/huawei.png";
    return GetSaveScreenShotFilePath(false);
}

void UIScreenShotController::DoSave() {
    std::string file = GetSaveFilePath();
    std::shared_ptr<engine::Texture> tex = TextureUtil::GetTextureOfScreen();
    // RGB24 has no alpha channel, so the banner is saved without transparency. This comes before
    // the resize, which takes over the format of the picture it is given.
    if (tex && deviceInfoNow.name == "adhome") tex = engine::ConvertFormat(*tex, engine::TextureFormat::RGB24);
    // The screen may differ from the target, for example after the fit in SetScreen, so the
    // picture is resized to the exact target size.
    if (tex && (tex->width() != deviceInfoNow.width || tex->height() != deviceInfoNow.height))
        tex = TextureUtil::ConvertSize(*tex, deviceInfoNow.width, deviceInfoNow.height, engine::FormatOf(*tex));
    if (!tex) {
        Log::Error("UIScreenShotController: no frame to save for " + file);
    } else if (!std::filesystem::exists(file)) {
        // An existing file is left as it is; to take a shot again, the output has to be cleared
        // first. savedCount rises only when the write succeeds.
        if (TextureUtil::SaveTextureToFile(*tex, file)) ++savedCount;
        Log::Debug("截屏了一张照片: " + file);
    }
    // During a run the controls stay hidden between shots, and FinishRun brings them back.
    if (!isRunDoAutoSaveOneScreenShot) ShowScreenShotUI(true);
}

// ---- the automatic run ----

double UIScreenShotController::delayTimeDeviceChange() const {
    // The editor switch is tested first, so it wins when both flags are set.
    if (Platform2::isEditor) return 0.1;
    if (Platform2::isWin) return 0.2;
    return 3;
}

void UIScreenShotController::DoAutoSaveOneScreenShot() {
    // Steps already scheduled may still arrive after FinishRun, for instance after a page timeout;
    // they stop here.
    if (!isRunDoAutoSaveOneScreenShot) return;
    UpdateTotal();
    screenShotConfig.deviceInfo = deviceInfoNow;
    // A target that is not rendered shows no page: go on to the next one.
    if (deviceInfoNow.isMain && indexScreenShot < totalScreenShot) {
        Log::Debug(Log::Cat("DoAutoSaveOneScreenShot:GotoScrenShot=", indexScreenShot, " totalScreenShot=", totalScreenShot));
        UpdateTitle();
        // No timer is set on this path: the page's report leads to the save, and OnSave schedules
        // this method again with the index one higher. With five pages, indexes 0 to 4 come
        // through here and 5 goes on to the next target.
        OnGotoScrenShot(indexScreenShot);
        Log::Debug(Log::Cat("DoAutoSaveOneScreenShot:idx=", indexScreenShot, " tick=",
                            static_cast<long long>((Now() - runStartedAt_) * 1000), "ms"));
        return;
    }
    indexScreenShot = 0;
    bool found = false;
    OnDeviceNext(true, found);
    if (found) {
        // The pause gives the screen time to take the new target's size before its first page goes
        // up.
        Invoke("DoAutoSaveOneScreenShot", static_cast<float>(delayTimeDeviceChange()));
        return;
    }
    // Set before the conversion starts, so that a save finishing later no longer moves the index
    // or schedules another capture step.
    isAllMainDeviceFinish = true;
    ShowMessage(Log::Cat("Time=", static_cast<long long>(Now() - runStartedAt_), "s,all main device has screenShot"));
    OnScreenShotImageConvert();
}

// Makes the first target that is not rendered the current one. The conversion reads and writes
// files, so neither the screen nor the language is changed.
bool UIScreenShotController::InitConvertDevice() {
    for (int i = 0; i < static_cast<int>(listDevice.size()); ++i)
        if (!listDevice[i].isMain) {
            indexDevice = i;
            deviceInfoNow = listDevice[i];
            Log::Debug(Log::Cat("InitConvertDevice:indexDevice=", i, "name=", deviceInfoNow.name));
            return true;
        }
    return false;
}

void UIScreenShotController::OnScreenShotImageConvert() {
    indexScreenShot = 0;
    if (!InitConvertDevice()) {
        // The conversion can also be started by its button; only an automatic run has a state to
        // close when there is nothing to convert.
        if (isRunDoAutoSaveOneScreenShot) FinishRun(RunState::Finished, "no target to convert: the run is over");
        return;
    }
    DoConvertScreenImageSize();
}

// Handles one picture per call and schedules itself again, so the app keeps running frames in
// between. A target with five pages takes five calls; the sixth moves on to the next target or
// ends the pass.
void UIScreenShotController::DoConvertScreenImageSize() {
    UpdateTotal();
    screenShotConfig.deviceInfo = deviceInfoNow;
    if (indexScreenShot < totalScreenShot) {
        UpdateTitle();
        OnConvertImage();
        ++indexScreenShot;
    } else if (indexDevice == GetLastDevice(false)) {
        // The last target is recognised before OnDeviceNext is called, since that would wrap to
        // the first one.
        tickTotalTimeSecond = static_cast<long long>(Now() - runStartedAt_);
        FinishRun(RunState::Finished, Log::Cat("Time=", tickTotalTimeSecond, "s,all  has finished"));
        return;
    } else {
        indexScreenShot = 0;
        bool found = false;
        OnDeviceNext(false, found);
    }
    Invoke("DoConvertScreenImageSize", 0.1f);
}

// Returns the first rendered target whose width to height ratio is less than 0.1 away, which need
// not be the closest one. For 1280 x 720 (1.778), 1920 x 1080 fits with 0, while 800 x 480 (1.667)
// is 0.111 away and does not. The pointer goes into list and is valid only while that list is
// unchanged.
const ScreenShotInfo* UIScreenShotController::ConvertSource(const std::vector<ScreenShotInfo>& list,
                                                             const ScreenShotInfo& target) {
    float ratio = static_cast<float>(target.width) / target.height;
    for (const auto& d : list) {
        if (!d.isMain) continue;
        float dif = std::fabs(static_cast<float>(d.width) / d.height - ratio);
        Log::Debug(Log::Cat("dif=", dif, " w=", d.width, " h=", d.height, " w_now=", target.width,
                            " h_now=", target.height));
        if (dif < 0.1f) return &d;
    }
    return nullptr;
}

void UIScreenShotController::OnConvertImage() {
    const ScreenShotInfo* source = ConvertSource(listDevice, deviceInfoNow);
    // A target with no rendered shape near its own gets no pictures.
    if (!source) return;
    Log::Debug("OnConvertImage name =" + source->name);
    // Both paths are built for the current target, so the source's shot is
    // the one of the current target's language.
    std::string target = GetSaveScreenShotFilePath(false);
    std::string from = target;
    std::string own = "/" + deviceInfoNow.name + "/";
    // The last match is replaced, so the same text higher up in the root path is left alone:
    // .../cn/480p/2.jpg becomes .../cn/1080p/2.jpg.
    if (size_t at = from.rfind(own); at != std::string::npos) from.replace(at, own.size(), "/" + source->name + "/");
    auto tex = LoadTexture::LoadFromFile(from);
    if (!tex) {
        Log::Warning("OnConvertImage: no shot " + from + " to convert");
        return;
    }
    auto sized = TextureUtil::ConvertSize(*tex, deviceInfoNow.width, deviceInfoNow.height, engine::FormatOf(*tex));
    // Unlike DoSave, this overwrites an existing file.
    if (sized && TextureUtil::SaveTextureToFile(*sized, target)) ++savedCount;
    // The PNG is made from the JPEG just written, read back from disk; if that cannot be read,
    // there is no PNG either.
    auto again = LoadTexture::LoadFromFile(target);
    if (!again) return;
    auto png = TextureUtil::ConvertSize(*again, deviceInfoNow.width, deviceInfoNow.height, engine::FormatOf(*again));
    if (png && TextureUtil::SaveTextureToFile(*png, GetSaveScreenShotFilePath(true))) ++savedCount;
}

void UIScreenShotController::ShowMessage(const std::string& message) {
    Log::Debug(message);
    // The text field is shared with UpdateTitle, so the next title replaces the message.
    if (engine::Text* t = textScreen.get()) t->text = message;
}

// Ends a run for success and failure alike. Clearing the flag stops capture steps that are still
// scheduled. lastFailure is written only on failure; OnClickSaveAuto empties it at the start of
// the next run.
void UIScreenShotController::FinishRun(RunState state, const std::string& message) {
    isRunDoAutoSaveOneScreenShot = false;
    lastRunState = state;
    if (state == RunState::Failed) {
        lastFailure = message;
        Log::Error("UIScreenShotController: " + message);
    }
    ShowMessage(message);
    ShowScreenShotUI(true);
    // Comes last, after state and message are set. The scenario command that starts the tool turns
    // quitWhenDone off, so that later commands can still read the result.
    if (ToolSettings::main().quitWhenDone) engine::Application::Quit();
}

// The strings are the names the visitor knows the fields by. Timing and waiting state, such as
// runStartedAt_ and waitingForPage_, is not visited.
void UIScreenShotController::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objContent", objContent);
    v("btnClear", btnClear);
    v("textScreen", textScreen);
    v("indexScreenShot", indexScreenShot);
    v("totalScreenShot", totalScreenShot);
    v("indexDevice", indexDevice);
    v("isRunDoAutoSaveOneScreenShot", isRunDoAutoSaveOneScreenShot);
    v("isAllMainDeviceFinish", isAllMainDeviceFinish);
    v("savedCount", savedCount);
}
