/*
 * Takes the resource pack from download to installed folder through a chain of callbacks. Start
 * begins the download, its finish starts the UnZip routine, the zip worker reports to
 * OnZipLibDidFinish, and the posted OnUnZipFinished swaps the folders and leads on to GotoMain or
 * back to the retry button. Awake has to run first, since it sets the zip path, the downloader and
 * token_ that the later steps use. isStartZip spans the unpack until its result is handled on the
 * main thread; it drives the percent title and blocks a retry.
 */
#include "screens/cloudres/UICloudResController.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/AppSceneBase.h"
#include "foundation/CloudRes.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"
#include "screens/home/MainViewController.h"
#include "net/HttpLog.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIText.h"

using engine::Log;
namespace fs = std::filesystem;

ENGINE_REGISTER_COMPONENT(UICloudResController);

namespace {
// The thread views wake on; the unpack's finish must come back to it.
std::thread::id& MainThreadId() {
    static std::thread::id id;
    return id;
}
}  // namespace

UICloudResController::UICloudResController() {
    // OnUnZipFinished passes this same string to Invoke, so the two must change together.
    RegisterMethod("GotoMain", [this] { GotoMain(); });
    RegisterMethod("OnClickBtnAgain", [this] { OnClickBtnAgain(); });
}

void UICloudResController::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("uiProgress", uiProgress);
    v("textTitle", textTitle);
    v("textVersionLocal", textVersionLocal);
    v("textVersionWeb", textVersionWeb);
    v("btnAgain", btnAgain);
    v("isStartZip", isStartZip);
    v("unzipFinishCount", unzipFinishCount);
    v("lastUnzipOk", lastUnzipOk);
}

// Speed starts in KB/s and size in whole KB, and each moves up a unit while it is above 1024. For
// 37, 1310720 and 12897485: the speed is 1280 KB/s, so 1.25MB/s; the size is 12595 K, so 12.3M.
std::string UICloudResController::ProgressText(int percent, double bytesPerSecond, uint64_t totalBytes) {
    double speed = bytesPerSecond / 1024.0;
    const char* speedUnit = "KB/s";
    // The comparison is strict, so exactly 1024 KB/s still prints as 1024.00KB/s.
    if (speed > 1024) {
        speed /= 1024.0;
        speedUnit = "MB/s";
        if (speed > 1024) {
            speed /= 1024.0;
            speedUnit = "GB/s";
        }
    }
    // The shift drops any part of a KB: 1023 bytes shows as 0.0K.
    double size = double(totalBytes >> 10);
    const char* sizeUnit = "K";
    if (size > 1024) {
        size /= 1024.0;
        sizeUnit = "M";
        if (size > 1024) {
            size /= 1024.0;
            sizeUnit = "G";
        }
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d%% %.2f%s %.1f%s", percent, speed, speedUnit, size, sizeUnit);
    return buf;
}

void UICloudResController::SetTitle(const std::string& text) {
    if (auto* t = textTitle.get()) t->set_text(text);
}

void UICloudResController::Awake() {
    UIView::Awake();
    MainThreadId() = std::this_thread::get_id();
    // Only the token's lifetime matters, not its value: OnZipLibDidFinish gives the queued task a
    // weak pointer to it.
    token_ = std::make_shared<int>(0);
    if (auto* p = uiProgress.get()) {
        p->set_type(UIProgress::Type::NO_SLIDER);
        p->set_percent(0);
    }
    CloudRes& cloud = CloudRes::main();
    // The suffix is added to the folder's own path, so a root of "a/CloudRes" gives
    // "a/CloudRes.zip", outside the folder that InstallPack moves.
    filePathZip = cloud.rootPath() + (Platform2::isEditor ? "_download.zip" : ".zip");
    Log::Debug("CloudRes resVersionLocal=" + cloud.resVersionLocal + " resVersionWeb=" + cloud.resVersionWeb);
    fileDownloadResume = gameObject()->AddComponent<FileDownloadResume>();
}

void UICloudResController::Start() {
    UIView::Start();
    // The labels find their text elements when they wake, after this view.
    CloudRes& cloud = CloudRes::main();
    if (auto* t = textVersionLocal.get()) t->set_text(GetTextOfKey("CLOUD_RES_VERSION_NOW") + ":" + cloud.resVersionLocal);
    if (auto* t = textVersionWeb.get()) t->set_text(GetTextOfKey("CLOUD_RES_VERSION_UPDATE") + ":" + cloud.resVersionWeb);
    LayOut();
    OnUIDidFinish(0);
    Common::HostStartUpFinish();
    StartDownloadResume();
}

void UICloudResController::LayOut() { UIView::LayOut(); }

void UICloudResController::Update() {
    // Outside an unpack the title belongs to the download callbacks, and writing it every frame
    // would cover their text.
    if (!isStartZip) return;
    int percent = ZipLib::main().GetPercent();
    SetTitle(GetTextOfKey("CLOUD_RES_ZIPFILE") + "(" + std::to_string(percent) + "%)");
    Log::Debug("CloudRes UnZip  GetPercent =" + std::to_string(percent));
}

// Each delegate is cleared only if it still points here, so a listener that has since replaced
// this view stays registered.
void UICloudResController::OnDestroy() {
    // A report that reaches the worker from now on finds no listener, and a
    // finish already queued finds no screen.
    if (ZipLib::main().delegate() == this) ZipLib::main().SetDelegate(nullptr);
    token_.reset();
    if (auto* d = fileDownloadResume.get())
        if (d->iDelegate == this) d->iDelegate = nullptr;
    UIView::OnDestroy();
}

void UICloudResController::StartDownloadResume() {
    FileDownloadResume* d = fileDownloadResume.get();
    if (!d) return;
    // The delegate is set before Download, so that even an early report finds its listener.
    d->iDelegate = this;
    std::string url = Config::main().urlCloudRes();
    Log::Debug("CloudRes urlCloudRes=" + HttpLog::RedactUrl(url));
    std::error_code ec;
    fs::create_directories(fs::path(filePathZip).parent_path(), ec);
    d->Download(url, filePathZip);
}

void UICloudResController::OnClickBtnAgain() {
    if (isStartZip) return;  // the unpack runs: nothing to retry
    StartDownloadResume();
}

void UICloudResController::OnFileDownloadResumeProgress(FileDownloadResume* d) {
    // Starts at -1 so that the first report's percent is the one kept; a retry does not reset it.
    if (firstProgressPercent < 0) firstProgressPercent = d->downloadPercent;
    if (auto* p = uiProgress.get()) p->set_percent(float(d->downloadPercent));
    SetTitle(ProgressText(d->downloadPercent, d->downloadSpeed, d->lengthByte));
    LayOut();
}

void UICloudResController::OnFileDownloadResumeDidFail(FileDownloadResume*, const std::string& error) {
    Log::Error("CloudRes download failed: " + error);
    SetTitle(GetTextOfKey("CLOUD_RES_DOWNLOAD_FAIL"));
    if (auto* b = btnAgain.get()) b->gameObject()->SetActive(true);
    LayOut();
}

void UICloudResController::OnFileDownloadResumeDidFinish(FileDownloadResume*) {
    if (auto* b = btnAgain.get()) b->gameObject()->SetActive(false);
    StartRoutine(UnZip());
}

engine::Routine UICloudResController::UnZip() {
    // The rest runs a frame later, once the downloader's finish callback has returned.
    co_await engine::NextFrame();
    std::string pack = CloudRes::main().rootPath();
    std::string unpackDir = pack + kUnpackSuffix;
    Log::Debug("CloudRes UnZip outPath =" + unpackDir);
    std::error_code ec;
    // Files left by an interrupted unpack would otherwise mix with the new ones and be installed
    // with them.
    fs::remove_all(unpackDir, ec);
    isStartZip = true;
    ZipLib& zip = ZipLib::main();
    // The rules and the delegate go in before UnZipFile starts the work. The prefix must agree
    // with the "CloudRes" folder that InstallPack looks for inside the unpack folder.
    zip.rules.requiredPrefix = "CloudRes/";
    zip.rules.maxTotalBytes = CloudRes::main().maxUnpackBytes();
    zip.SetDelegate(this);
    zip.UnZipFile(filePathZip, unpackDir);
}

void UICloudResController::OnZipLibDidFinish(ZipLib* zip) {
    // On the worker, under the extractor's lock: the screen is alive here.
    ZipExtract result = zip->lastResult();
    std::weak_ptr<int> alive = token_;
    // The result is copied and the token held weakly. A shared pointer here would keep the token
    // alive and the expired check could not notice that the screen has gone.
    engine::MainThread::Post([this, alive, result] {
        if (alive.expired()) return;
        OnUnZipFinished(result);
    });
}

// Swaps packs by renaming: the pack moves to ".old", then the unpacked CloudRes folder takes its
// place. The three paths share one parent, which matters because a rename cannot cross file
// systems. If the second rename fails, the old pack is moved back, provided there was one. On
// false, why holds the reason.
bool UICloudResController::InstallPack(const std::string& unpackDir, std::string& why) {
    fs::path pack = CloudRes::main().rootPath();
    fs::path fresh = fs::path(unpackDir) / "CloudRes";
    fs::path old = pack.string() + kOldSuffix;
    std::error_code ec;
    if (!fs::is_directory(fresh, ec)) {
        why = "the pack holds no CloudRes folder";
        return false;
    }
    // A leftover ".old" folder has to go first, because a folder cannot be renamed onto one that
    // is not empty.
    fs::remove_all(old, ec);
    bool hadOld = fs::exists(pack, ec);
    if (hadOld) {
        fs::rename(pack, old, ec);
        if (ec) {
            why = "cannot move the old pack aside: " + ec.message();
            return false;
        }
    }
    fs::rename(fresh, pack, ec);
    if (ec) {
        why = "cannot move the new pack in: " + ec.message();
        std::error_code ec2;
        if (hadOld) fs::rename(old, pack, ec2);
        return false;
    }
    // The old pack is deleted only after the new one is in place. A failure here does not undo the
    // install, and the next one tries the deletion again.
    fs::remove_all(old, ec);
    return true;
}

void UICloudResController::OnUnZipFinished(const ZipExtract& result) {
    isStartZip = false;
    ++unzipFinishCount;
    // Compares with the thread that Awake recorded; the result is only stored, and nothing here
    // branches on it.
    unzipFinishOnMainThread = std::this_thread::get_id() == MainThreadId();
    Log::Debug("CloudRes UnZip finish percent=" + std::to_string(ZipLib::main().GetPercent()) +
               " code=" + std::to_string(result.code));
    std::string unpackDir = CloudRes::main().rootPath() + kUnpackSuffix;
    std::string why = result.text;
    // InstallPack runs only when the extractor reported OK. Until then why carries the extractor's
    // text, and a failed install replaces it with its own reason.
    bool ok = result.code == ZipExtract::OK && InstallPack(unpackDir, why);
    std::error_code ec;
    // After an install the CloudRes folder has already moved out, so this removes what is left
    // around it; after a failure it removes the whole unpack.
    fs::remove_all(unpackDir, ec);
    // Good or bad, this zip is done with: a retry downloads afresh.
    fs::remove(filePathZip, ec);
    lastUnzipOk = ok;
    if (ok) {
        SetTitle(GetTextOfKey("CLOUD_RES_ZIPFILE_FINISH"));
        Invoke("GotoMain", 0.1f);
    } else {
        Log::Error("CloudRes the pack was not installed (" + why + "): the old pack stays");
        SetTitle(GetTextOfKey("CLOUD_RES_ZIPFILE_FAIL"));
        if (auto* b = btnAgain.get()) b->gameObject()->SetActive(true);
    }
    LayOut();
}

void UICloudResController::GotoMain() {
    // OnUnZipFinished schedules this method only after a successful install, so a failed pack
    // leaves the flag as it was.
    CloudRes::main().set_isNeedShow(false);
    if (AppSceneBase* root = AppSceneBase::main()) root->SetRootViewController(&MainViewController::main());
}
