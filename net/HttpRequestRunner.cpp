/*
 * Runs a web request as a routine on this component. Get and Post store the action in one field
 * and start Run, which sends, suspends until the transfer is done, reports and destroys the
 * object; because Run reads that field only after the wait, a runner serves one request at a time.
 * WebRequestPost takes its own action instead and leaves both the field and the object alone.
 */
#include "net/HttpRequestRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Log;
using engine::WebRequest;

ENGINE_REGISTER_COMPONENT(HttpRequestRunner);

namespace {
engine::Ref<HttpRequestRunner>& MainSlot() {
    static engine::Ref<HttpRequestRunner> s;
    return s;
}
}  // namespace

HttpRequestRunner* HttpRequestRunner::main() { return MainSlot().get(); }

void HttpRequestRunner::Awake() {
    // The first runner to wake takes the slot; later ones leave it as it is while main() still
    // yields a runner.
    if (!main()) MainSlot() = this;
}

void HttpRequestRunner::Get(const std::string& url, HttpRequest::Action action) {
    _onRequestFinished = std::move(action);
    StartRoutine(Run(url, false, {}));
}

void HttpRequestRunner::Post(const std::string& url, std::string data, HttpRequest::Action action) {
    _onRequestFinished = std::move(action);
    StartRoutine(Run(url, true, std::move(data)));
}

// The strings come by value, so the coroutine frame keeps its own copies after the caller's have
// gone.
engine::Routine HttpRequestRunner::Run(std::string url, bool post, std::string data) {
    // The request lives in the routine: a runner destroyed meanwhile stops the
    // routine, and dropping the request aborts the transfer.
    std::unique_ptr<WebRequest> req = post ? WebRequest::Post(url, std::move(data)) : WebRequest::Get(url);
    // Raw bytes, labelled as such (not as a form).
    if (post) req->SetRequestHeader("Content-Type", "application/octet-stream");
    req->Send();
    co_await engine::WaitUntil([&req] { return req->isDone(); });
    long code = req->responseCode();
    // Copied to a local, so the call does not depend on the field if the action assigns a new one.
    auto action = _onRequestFinished;
    // Even 204 counts as a failure here: the action gets false and no bytes.
    if (code == 200) {
        if (action) action(true, HttpBytes(req->data()));
    } else {
        if (action) action(false, std::nullopt);
        Log::Debug("HttpRequestRunner connect failed,error code is " + std::to_string(code));
    }
    engine::Destroy(gameObject());
}

engine::Routine HttpRequestRunner::WebRequestPost(std::string url, std::string postData, std::string requestHeaderStr,
                                                  std::function<void(bool, const std::string&)> action) {
    auto req = WebRequest::Post(url, std::move(postData));
    req->SetRequestHeader("Content-Type", requestHeaderStr);
    req->Send();
    co_await engine::WaitUntil([&req] { return req->isDone(); });
    if (req->isNetworkError() || req->isHttpError()) {
        // A network error has its own text; otherwise the text is built from the status, as in
        // "HTTP 404".
        std::string err = req->isNetworkError() ? req->error() : "HTTP " + std::to_string(req->responseCode());
        Log::Debug("HttpRequestRunner WebRequestPost error: " + err);
        if (action) action(false, err);
    } else if (action) {
        action(true, req->data());
    }
}
