#pragma once
// Cloud resources: a zip pack of game resources kept outside the package,
// fetched on first start and whenever the maker's version server reports a
// newer pack version. Decides at launch whether the download screen is
// needed, and names the folders the resource readers use.
//
// Stored flag "Key_Need_Update_CloudRes4": the download screen is to be shown;
// set by a newer remote version or a missing pack folder, cleared only after
// a pack was unpacked and installed.
//
// Setting (common configuration): "CLOUD_RES_MAX_UNPACK_MB", the most a pack
// may unpack to, in MiB (default kDefaultMaxUnpackMB, 2 GiB).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/HttpRequest.h"

struct DataCloudRes {
    static constexpr const char* Key_Need_Update_CloudRes = "Key_Need_Update_CloudRes4";
};

class CloudRes {
public:
    static constexpr const char* CLOUD_RES_DIR = "GameRes/CloudRes";
    static constexpr uint64_t kDefaultMaxUnpackMB = 2048;

    static CloudRes& main();
    // A fresh singleton (tests).
    static void ResetMain();
    void Init() {}

    std::string resVersionLocal;
    std::string resVersionWeb;

    // Off on the "orvane" channel, in screenshot mode and without a pack URL.
    bool enable() const;
    // The pack folder: ResManager::dirCloudRes.
    std::string rootPath() const;
    std::string rootPathGameRes() const;
    // Tools and tests point the switch and the pack folder elsewhere.
    std::optional<bool> enableForced;
    std::optional<std::string> rootPathForced;

    bool isNeedShow() const;
    void set_isNeedShow(bool on);
    uint64_t maxUnpackBytes() const;

    // The launch step: calls `actionFinish` exactly once when done.
    void StartCheckNeedShow(std::function<void()> actionFinish);
    // Queries the remote version (no cache), then calls `onFinished`.
    void StartCheckVersion(std::function<void()> onFinished);
    // The second launch step, right after StartCheckNeedShow finished.
    void StartParseVersion();
    void StartParseVersionInternal();
    // Takes the reply text as the remote version and compares; returns it.
    std::string ParserJsonVersion(const std::string& text);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);
    std::string GetResLocalVersion();
    // Local orders before remote (plain text order, as the store versions).
    static bool IsOlder(const std::string& local, const std::string& web);

private:
    bool PackFolderExists() const;
    std::unique_ptr<HttpRequest> checkRequest_, parseRequest_;
};
