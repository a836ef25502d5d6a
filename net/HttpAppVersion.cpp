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

void HttpAppVersion::OnDisable() {
    queue_.clear();
    busy_ = false;
}

void HttpAppVersion::Get(const std::string& url, HttpRequest::Action action) {
    queue_.push_back({url, std::move(action)});
    if (busy_) return;
    busy_ = true;
    StartRoutine(Run());
}

engine::Routine HttpAppVersion::Run() {
    while (!queue_.empty()) {
        Pending cur = std::move(queue_.front());
        queue_.pop_front();
        _onRequestFinished = cur.action;
        auto req = engine::WebRequest::Get(cur.url);
        req->Send();
        co_await engine::WaitUntil([&req] { return req->isDone(); });
        long code = req->responseCode();
        if (code == 200) {
            if (cur.action) cur.action(true, HttpBytes(req->data()));
        } else {
            Log::Debug("HttpAppVersion connect failed,error code is " + std::to_string(code));
            if (cur.action) cur.action(false, std::nullopt);
        }
        if (!alive()) co_return;
    }
    busy_ = false;
}
