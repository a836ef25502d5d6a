#pragma once
// The store screenshot tool's view. It walks the device table (filtered by
// the tool build's TM_TOOL_DEVICES), sets the screen to each rendered
// target's size and language, shows each page (ScreenShotConfig) on the
// tool's navigation controller and, once the page reports ready, saves the
// screen as the page's file of the output tree. Targets that are not rendered
// are made afterwards from a rendered target of the same shape. Its own
// controls (objContent) are hidden while a capture runs.
//
// Two safeguards the plain walk lacks: a page that has not reported ready
// after TM_TOOL_PAGE_SECONDS stops the automatic run with a message naming
// the page and the target, and the clear button deletes nothing when the
// output root would not end in one app's type and key name.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "tools/screenshot/ScreenShotConfig.h"
#include "tools/screenshot/ScreenShotInfo.h"
#include "uikit/view/UIView.h"

namespace engine {
class Text;
}

class UIScreenShotController : public UIView {
    ENGINE_COMPONENT(UIScreenShotController)
public:
    enum class RunState { Idle = 0, Running = 1, Finished = 2, Failed = 3 };

    // The last that woke; null when none is alive.
    static UIScreenShotController* main();
    // How the last automatic run ended (the tool build's exit code).
    static inline RunState lastRunState = RunState::Idle;
    static inline std::string lastFailure;

    UIScreenShotController();

    engine::Ref<engine::GameObject> objContent, btnClear;
    engine::Ref<engine::Text> textScreen;
    float screenDisplayWordWidth = 0, screenDisplayWordHeight = 0;
    std::vector<ScreenShotInfo> listDevice;
    ScreenShotInfo deviceInfoNow;
    int indexScreenShot = 0, totalScreenShot = 0, indexDevice = 0;
    bool isClickNextPreDevice = false;
    long long tickTotalTimeSecond = 0;
    bool isRunDoAutoSaveOneScreenShot = false, isAllMainDeviceFinish = false;
    ShotItemInfo shotItemInfo;
    ScreenShotConfig screenShotConfig;
    // Files written by this tool view (captures and conversions).
    int savedCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;

    static void SetScreen(int w, int h);
    void GotoDevice(int index);
    void OnDeviceNext(bool isMain, bool& found);
    void OnDevicePre(bool isMain);
    int GetFirstDevice(bool isMain) const;
    int GetLastDevice(bool isMain) const;
    int FindDeviceByName(const std::string& name) const;
    void OnGotoScrenShot(int idx);
    void GotoScrenShot(int idx) { OnGotoScrenShot(idx); }
    void UpdateTotal();
    void UpdateTitle();
    std::string GetLanguageNameKey() const;
    void LoadShot();

    // Buttons.
    void OnClickDeviceNext();
    void OnClickDevicePre();
    void OnClickLanguageCN();
    void OnClickLanguageEn();
    void OnClickScreenShotNext();
    void OnClickScreenShotPre();
    void OnClickClearScreenShot();
    void OnClickBtnWeibo() { GotoDeviceByName("weibo"); }
    void OnClickBtnIcon() { GotoDeviceByName("icon"); }
    void OnClickBtnAdHome() { GotoDeviceByName("adhome"); }
    void OnClickBtnCopyRight();
    void OnClickBtnIconConvert();
    void OnClickBtnPngConVert();
    void OnPngConVert();
    void OnClickSaveAuto();
    void OnClickSave();
    void ShowScreenShotUI(bool isShow);
    void GotoMainScene();

    void OnUIDidFinishCallBack();
    void DoClickSave();
    void OnSave();
    void DoSave();
    void DoAutoSaveOneScreenShot();
    void OnScreenShotImageConvert();
    void DoConvertScreenImageSize();
    void OnConvertImage();
    // The rendered target whose shots a target that is not rendered is made
    // from: the first whose width / height differs by less than 0.1.
    static const ScreenShotInfo* ConvertSource(const std::vector<ScreenShotInfo>& list, const ScreenShotInfo& target);

    // Folders and files of the output tree.
    static std::string OutputRoot();
    // Deletes the output root; refused (false, nothing deleted) when the app
    // type or key name is blank, "." or ".." or holds a separator, as the root
    // would then hold other apps' output (or lie outside the output folder).
    static bool ClearOutputRoot();
    static std::string ResourceDataRoot();
    std::string GetSaveDir() const;
    std::string GetSaveScreenShotFilePath(bool isPng) const;
    std::string GetSaveFilePath() const;
    double delayTimeDeviceChange() const;

private:
    void GotoDeviceByName(const std::string& name);
    void ApplyTarget();
    bool InitConvertDevice();
    void FinishRun(RunState state, const std::string& message);
    void ShowMessage(const std::string& message);
    engine::Routine SaveAfterFrame();
    static double Now();

    int seenWidth_ = 0, seenHeight_ = 0;
    bool waitingForPage_ = false;
    double pageShownAt_ = 0;
    double runStartedAt_ = 0;
};
