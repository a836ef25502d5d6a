#pragma once
// The view of the cloud-resource download screen: downloads the pack with
// the resumable downloader, unpacks it into a temporary folder on the zip
// worker and, only when the whole unpack succeeded, swaps it in for the old
// pack and goes on to the navigation root. A failed unpack keeps the old pack
// and the update flag, says so, deletes the zip and leaves Retry to download
// again.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "net/FileDownloadResume.h"
#include "net/ZipLib.h"
#include "uikit/view/UIView.h"

class UIProgress;
class UIText;
namespace Vantor::Game {
class UIButton;
}

class UICloudResController : public UIView, public IFileDownloadResumeDelegate, public IZipLibDelegate {
    ENGINE_COMPONENT(UICloudResController)
public:
    // The unpack's own folder beside the pack folder, and the old pack's
    // place while the new one moves in.
    static constexpr const char* kUnpackSuffix = ".unpack";
    static constexpr const char* kOldSuffix = ".old";

    UICloudResController();

    engine::Ref<UIProgress> uiProgress;
    engine::Ref<UIText> textTitle, textVersionLocal, textVersionWeb;
    engine::Ref<Vantor::Game::UIButton> btnAgain;

    std::string filePathZip;
    bool isStartZip = false;
    engine::Ref<FileDownloadResume> fileDownloadResume;
    // Unpacks that ended and how (diagnostics, tests).
    int unzipFinishCount = 0;
    int firstProgressPercent = -1;
    bool lastUnzipOk = false;
    bool unzipFinishOnMainThread = false;

    // "37% 1.25MB/s 12.3M".
    static std::string ProgressText(int percent, double bytesPerSecond, uint64_t totalBytes);

    void GotoMain();
    void OnClickBtnAgain();
    void StartDownloadResume();
    void StartDownload() { StartDownloadResume(); }
    void LoadPrefab() {}
    void DeleteUnDownloadFile() {}

    void OnFileDownloadResumeProgress(FileDownloadResume* download) override;
    void OnFileDownloadResumeDidFinish(FileDownloadResume* download) override;
    void OnFileDownloadResumeDidFail(FileDownloadResume* download, const std::string& error) override;
    void OnZipLibDidFinish(ZipLib* zip) override;

    void LayOut() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine UnZip();
    void OnUnZipFinished(const ZipExtract& result);
    bool InstallPack(const std::string& unpackDir, std::string& why);
    void SetTitle(const std::string& text);
    // Alive while the screen is: a finish queued to the main thread after
    // the screen went finds it expired.
    std::shared_ptr<int> token_;
};
