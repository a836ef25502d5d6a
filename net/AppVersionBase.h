#pragma once
// Base of the per-store version checkers: a checker learns the version its
// store publishes into `strVersionStore` and runs `ParseFinished`, which
// compares it with the running version, may end review mode for good
// ("app_check_finished2" := 1) and reports through `callbackFinished`.
#include <functional>
#include <memory>
#include <string>

#include "net/HttpRequest.h"

// Checkers are held by shared pointers: one whose request is in flight keeps
// itself alive until the answer has been handled, also after AppVersion moved
// on to another.
class AppVersionBase : public std::enable_shared_from_this<AppVersionBase> {
public:
    using OnAppVersionBaseFinishedDelegate = std::function<void(AppVersionBase*)>;
    virtual ~AppVersionBase() = default;

    bool appNeedUpdate = false;
    bool isNetWorkOk = false;
    bool appCheckForAppstore = false;
    std::string strUrlComment;
    std::string strUrlAppstore;
    std::string strUpdateNote;
    std::string strVersionStore;
    bool isFirstCreat = false;
    OnAppVersionBaseFinishedDelegate callbackFinished;

    void Init();
    // Base form: reports at once, with no comparison and nothing stored.
    virtual void StartParseVersion();
    virtual void ParseData(const std::string& bytes) {}
    // The completion of checkers that use HttpRequest: failure reaches
    // ParseFinished with the store version as it was (normally blank).
    virtual void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);
    void ParseFinished();

    // The running version: the build's, in a mini program the configuration's.
    static std::string LocalVersion();
    // Stores the end of review ("app_check_finished2" := 1); never writes 0.
    static void StoreCheckFinished();
    // The running version is the app's first: "1.0.0" or "1.0".
    static bool IsFirstVersion();

protected:
    // A GET through the response cache whose answer reaches
    // OnHttpRequestFinished while this checker lives. The checker owns the
    // request, and the request holds the checker weakly (a strong hold would
    // be a cycle that frees neither).
    void RequestWithCache(const std::string& url);
    std::unique_ptr<HttpRequest> request_;
};
