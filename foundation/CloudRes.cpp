/*
 * Decides whether the resource pack must be downloaded, by comparing the local version text with
 * the one the server reports. The first launch step sends the query, stores both versions in the
 * singleton and raises the saved flag if the local one is older. The second step relies on those
 * stored versions, so it must follow the first. While the flag is up or the feature is off,
 * neither step sends a query.
 */
#include "foundation/CloudRes.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"
#include "net/HttpLog.h"

using engine::Log;

namespace {
// Holding the singleton by pointer is what lets ResetMain destroy it and main() build a new one.
std::unique_ptr<CloudRes>& Slot() {
    static std::unique_ptr<CloudRes> s;
    return s;
}
}  // namespace

CloudRes& CloudRes::main() {
    if (!Slot()) Slot() = std::make_unique<CloudRes>();
    return *Slot();
}

// References obtained from main() earlier dangle after this call.
void CloudRes::ResetMain() { Slot().reset(); }

bool CloudRes::enable() const {
    // The forced value comes first, so it overrides screenshot mode and the channel as well.
    if (enableForced) return *enableForced;
    if (Device::main().isScreenShot) return false;
    // The configuration reads its own files as packaged assets, which asks
    // this switch again: while it is being read, cloud resources are off.
    static bool asking = false;
    if (asking) return false;
    asking = true;
    bool on = !Common::BlankString(Config::main().urlCloudRes()) && Config::main().channel() != "orvane";
    asking = false;
    return on;
}

std::string CloudRes::rootPath() const { return rootPathForced ? *rootPathForced : ResManager::dirCloudRes(); }

std::string CloudRes::rootPathGameRes() const { return ResManager::dirGameRes(); }

bool CloudRes::isNeedShow() const { return Common::GetBool(DataCloudRes::Key_Need_Update_CloudRes, false); }

void CloudRes::set_isNeedShow(bool on) {
    Common::SetBool(DataCloudRes::Key_Need_Update_CloudRes, on);
    // Saving at once keeps the flag if the app is killed before its next regular save.
    engine::Preferences::Save();
}

uint64_t CloudRes::maxUnpackBytes() const {
    std::string text = Config::main().GetStringCommon("CLOUD_RES_MAX_UNPACK_MB", "");
    uint64_t mb = kDefaultMaxUnpackMB;
    if (!text.empty()) {
        uint64_t v = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be a number: "512" gives 536870912 bytes, while "12x", "-1" and "0"
        // fall back to the default. The bound of 2^40 keeps the later multiplication by 2^20 below
        // 2^60, so it cannot overflow 64 bits.
        if (ec == std::errc() && p == text.data() + text.size() && v > 0 && v < (uint64_t(1) << 40)) mb = v;
        else Log::Error("CloudRes CLOUD_RES_MAX_UNPACK_MB=" + text + " is not a size in MiB: " +
                        std::to_string(kDefaultMaxUnpackMB) + " is used");
    }
    return mb * 1024 * 1024;
}

bool CloudRes::PackFolderExists() const {
    // With an error code the check does not throw; a missing or unreadable path counts as no
    // folder.
    std::error_code ec;
    return std::filesystem::is_directory(rootPath(), ec);
}

// Equal texts are not older: "1.0.0" against "1.0.1" gives true, "1.0.1" against itself false.
bool CloudRes::IsOlder(const std::string& local, const std::string& web) { return local.compare(web) < 0; }

void CloudRes::StartCheckNeedShow(std::function<void()> actionFinish) {
    Log::Debug("CloudRes StartCheckNeedShow enter");
    bool on = enable();
    Log::Debug("CloudRes Config.main.urlVersionCloudRes=" + HttpLog::RedactUrl(Config::main().urlVersionCloudRes()) +
               " enable=" + (on ? "true" : "false"));
    // The answer is already known here, so the callback runs before this method returns; otherwise
    // it runs when the version query finishes.
    if (isNeedShow() || !on) {
        if (actionFinish) actionFinish();
        return;
    }
    // Taken before the query starts, this only selects the wording of the log line and does not
    // affect the decision.
    bool hadFolder = PackFolderExists();
    StartCheckVersion([this, hadFolder, actionFinish] {
        bool older = IsOlder(resVersionLocal, resVersionWeb);
        Log::Debug(std::string(hadFolder ? "CloudRes Compare 2 ret=" : "CloudRes Compare 1  ret=") +
                   (older ? "-1" : "0"));
        if (older) set_isNeedShow(true);
        if (actionFinish) actionFinish();
    });
}

void CloudRes::StartCheckVersion(std::function<void()> onFinished) {
    // The local version is refreshed before the request, because ParserJsonVersion compares
    // against it as soon as the reply arrives.
    resVersionLocal = Config::main().versionCloudResLocal();
    Log::Debug("StartCheckVersion start CloudRes resVersionWeb=" + resVersionWeb + " resVersionLocal=" + resVersionLocal);
    // The request is kept in a member so that it outlives this method; starting another check
    // replaces it.
    checkRequest_ = std::make_unique<HttpRequest>();
    checkRequest_->isEnableCache = false;
    checkRequest_->Get2(Config::main().urlVersionCloudRes(), [this, onFinished](bool isSuccess, const HttpBytes& data) {
        Log::Debug(std::string("StartCheckVersion CloudRes ByteWrapper isSuccess =") + (isSuccess ? "true" : "false"));
        if (isSuccess && data) {
            ParserJsonVersion(*data);
        } else {
            // A failed query counts as version 1.0.0, so a local version at or after that in text
            // order does not raise the flag.
            resVersionWeb = "1.0.0";
            Log::Debug("CloudRes OnHttpRequestFinished fail");
        }
        Log::Debug("CheckVersion end CloudRes resVersionWeb=" + resVersionWeb + " resVersionLocal=" + resVersionLocal);
        // This runs after success and failure alike, so the launch step waiting on it continues
        // without a network.
        if (onFinished) onFinished();
    });
}

void CloudRes::StartParseVersion() {
    Log::Debug("CloudRes Config.main.urlVersionCloudRes=" + HttpLog::RedactUrl(Config::main().urlVersionCloudRes()));
    if (isNeedShow() || !enable()) return;
    if (PackFolderExists()) {
        StartParseVersionInternal();
        return;
    }
    Log::Debug(std::string("CloudRes Compare 1  ret=") + (IsOlder(resVersionLocal, resVersionWeb) ? "-1" : "0"));
    // With no pack folder the flag goes up whatever the comparison says, since there is no local
    // pack to use.
    set_isNeedShow(true);
}

void CloudRes::StartParseVersionInternal() {
    // This request reports through the handler given at construction, unlike the version check
    // above, which passes its callback with the call.
    parseRequest_ = std::make_unique<HttpRequest>(
        [this](HttpRequest* req, bool ok, const HttpBytes& data) { OnHttpRequestFinished(req, ok, data); });
    parseRequest_->isEnableCache = false;
    parseRequest_->Get(Config::main().urlVersionCloudRes());
}

void CloudRes::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpBytes& data) {
    if (isSuccess && data) {
        ParserJsonVersion(*data);
        return;
    }
    resVersionWeb = "1.0.0";
    Log::Debug("CloudRes OnHttpRequestFinished fail");
}

// Despite its name it parses no JSON: the trimmed text is the version, so "1.2.0\r\n" becomes
// "1.2.0". Besides returning it, the method stores it as the remote version and may raise the
// saved flag.
std::string CloudRes::ParserJsonVersion(const std::string& text) {
    // A version is one short line of text; anything else is not trusted.
    std::string v = text;
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r' || v.back() == ' ')) v.pop_back();
    // Trailing line ends are gone by now, so one found here means several lines of text, such as
    // an error page.
    if (v.size() > 64 || v.find_first_of("\n\r\t") != std::string::npos) {
        Log::Error("CloudRes the version reply is not a version (" + std::to_string(text.size()) + " bytes): 1.0.0");
        v = "1.0.0";
    }
    resVersionWeb = v;
    bool older = IsOlder(resVersionLocal, resVersionWeb);
    Log::Debug("CloudRes OnHttpRequestFinished finsh resVersionWeb=" + resVersionWeb);
    Log::Debug(std::string("CloudRes Compare 2 ret=") + (older ? "-1" : "0"));
    // The flag is only ever raised here; an equal or newer local version leaves it as it was.
    if (older) set_isNeedShow(true);
    return v;
}

std::string CloudRes::GetResLocalVersion() {
    std::string file = rootPath() + "/version.json";
    // With cloud resources on and outside the editor the version file is read from disk; otherwise
    // it goes through the asset reader.
    bool plain = enable() && !Platform2::isEditor;
    std::optional<std::string> text;
    if (plain) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return "1.0.0";
        text = FileUtil::ReadStringFromFile(file);
    } else {
        if (!FileUtil::FileIsExistAsset(file)) return "1.0.0";
        text = FileUtil::ReadStringAsset(file);
    }
    if (!text) return "1.0.0";
    return ParserJsonVersion(*text);
}
