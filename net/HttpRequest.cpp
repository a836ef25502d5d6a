/*
 * Answers a GET from a cache file or from the network, and reports both ways through Report. Get
 * tries the cache first and otherwise passes the address to the HttpManager; OnRequestFinished
 * saves a successful answer before reporting it. A cached answer, or a missing manager, is
 * reported before Get returns, so callbacks must be set beforehand.
 */
#include "net/HttpRequest.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/Common.h"
#include "foundation/Platform2.h"
#include "net/HttpLog.h"
#include "net/HttpManager.h"
#include "net/MD5VantorSDK.h"

using engine::Log;

HttpRequest::HttpRequest(OnHttpRequestFinishedDelegate callback) : Callback(std::move(callback)) {}

bool HttpRequest::EnableReadFromCache() const {
    bool platform = Platform2::isAndroid || Platform2::isiOS || Platform2::isWinUWP;
    return platform && isEnableCache && !Platform2::isMiniProgram;
}

std::string HttpRequest::GetCatchFilePathOfUrl(const std::string& url) {
    // The whole address makes the file name, so two queries that differ only in a time stamp have
    // separate entries.
    return Common::GetCachePath() + "/" + MD5VantorSDK::GetMD5(url);
}

std::string HttpRequest::GetWebUrlOfAsset(const std::string& filePath) {
    return "file://" + engine::Resources::assetsRoot() + "/" + filePath;
}

void HttpRequest::Get2(const std::string& url, Action action) {
    // Stored first, because Get may already report before it returns.
    _onRequestFinished = std::move(action);
    Get(url);
}

void HttpRequest::Get(const std::string& url) {
    Log::Debug("HttpRequest Get start");
    isReadFromCatch = false;
    strUrl = url;
    if (EnableReadFromCache()) {
        std::string path = GetCatchFilePathOfUrl(url);
        std::error_code ec;
        // On an error file_size returns the largest value, which would pass the size test, so ec
        // is checked after it. The file's age plays no part: an entry answers as long as it
        // exists.
        if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) >= 1 && !ec) {
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that could not be opened leaves the stream failed without reaching its end,
            // and the request goes to the network instead.
            if (in.good() || in.eof()) {
                isReadFromCatch = true;
                Report(true, HttpBytes(std::move(bytes)));
                return;
            }
            Log::Error("HttpRequest cannot read the cache file of " + HttpLog::RedactUrl(url) + ": it is fetched");
        }
    }
    Log::Debug("HttpRequest Get:url=" + HttpLog::RedactUrl(url));
    HttpManager* manager = HttpManager::main();
    if (!manager) {
        Log::Error("HttpRequest Get: no HttpManager in the scene, the request fails");
        Report(false, std::nullopt);
        return;
    }
    // The weak pointer expires with this request, so the lambda can tell that this is gone before
    // it touches it.
    std::weak_ptr<bool> alive = alive_;
    manager->Get(url, [this, alive](bool success, const HttpBytes& bytes) {
        if (alive.expired()) return;  // the caller dropped the request meanwhile
        OnRequestFinished(success, bytes);
    });
}

void HttpRequest::OnRequestFinished(bool success, const HttpBytes& bytes) {
    if (success && EnableReadFromCache()) {
        // The path comes from strUrl, so the object must carry one Get at a time: another begun
        // before the answer would change where it is saved.
        std::string path = GetCatchFilePathOfUrl(strUrl);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // An empty answer leaves an empty file, which the size test in Get passes over, so that
        // address is fetched again.
        if (bytes && !bytes->empty()) out.write(bytes->data(), std::streamsize(bytes->size()));
        // A failed write costs only the cache entry; the caller still gets the answer.
        if (!out) Log::Error("HttpRequest cannot write the cache file " + path);
    }
    Report(success, bytes);
    Log::Debug("HttpRequest OnRequestFinished 2");
}

void HttpRequest::Report(bool success, const HttpBytes& bytes) {
    // Held in a local, since alive_ itself is gone if Callback destroys the request.
    std::weak_ptr<bool> alive = alive_;
    if (Callback) Callback(this, success, bytes);
    if (alive.expired()) return;  // the callback dropped this request
    if (_onRequestFinished) _onRequestFinished(success, bytes);
}
