#include "net/HttpAppVersion.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/serial/ComponentRegistry.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(HttpAppVersion);

namespace {
engine::Ref<HttpAppVersion>& MainSlot() {
    static engine::Ref<HttpAppVersion> s;
    return s;
}
}  // namespace

HttpAppVersion* HttpAppVersion::main() { return MainSlot().get(); }

void HttpAppVersion::Awake() {
    if (!main()) MainSlot() = this;
}

void HttpAppVersion::Get(const std::string& url, HttpRequest::Action action) {
    _onRequestFinished = std::move(action);
    StartRoutine(Run(url));
}

engine::Routine HttpAppVersion::Run(std::string url) {
    auto req = engine::WebRequest::Get(url);
    req->Send();
    co_await engine::WaitUntil([&req] { return req->isDone(); });
    long code = req->responseCode();
    auto action = _onRequestFinished;  // the latest caller's
    if (code == 200) {
        if (action) action(true, HttpBytes(req->data()));
    } else {
        Log::Debug("HttpAppVersion connect failed,error code is " + std::to_string(code));
        if (action) action(false, std::nullopt);
    }
}
