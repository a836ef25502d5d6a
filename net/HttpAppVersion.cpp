/*
 * Sends version queries one after another from a single routine. Get queues the address with its
 * action and starts Run only when none is busy; Run sends the front entry, waits for it, calls its
 * action and goes on until the queue is empty. OnDisable drops everything and raises generation_,
 * by which a routine that wakes later knows it is out of date.
 */
#include "net/HttpAppVersion.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/serial/ComponentRegistry.h"
#include "net/HttpLog.h"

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
    // Deactivation or destruction stops the routine for good: the requests in
    // flight and waiting get no answer, as a runner's scene change.
    size_t unanswered = queue_.size() + (busy_ ? 1 : 0);
    // Two waiting requests and one in flight are logged as three.
    if (unanswered) Log::Debug("HttpAppVersion stopped with " + std::to_string(unanswered) + " request(s) unanswered");
    queue_.clear();
    busy_ = false;
    ++generation_;
    _onRequestFinished = nullptr;
}

void HttpAppVersion::Get(const std::string& url, HttpRequest::Action action) {
    if (!gameObject()->activeInHierarchy()) {
        // An inactive object runs no routine: the request fails at once.
        Log::Error("HttpAppVersion Get on an inactive object: " + HttpLog::RedactUrl(url) + " fails");
        if (action) action(false, std::nullopt);
        return;
    }
    queue_.push_back({url, std::move(action)});
    if (busy_) {
        Log::Debug("HttpAppVersion Get waits for the request in flight: " + HttpLog::RedactUrl(url));
        return;
    }
    // Set before the routine starts, so a Get made from an action joins the queue instead of
    // starting a second routine.
    busy_ = true;
    StartRoutine(Run());
}

engine::Routine HttpAppVersion::Run() {
    const int generation = generation_;
    while (!queue_.empty()) {
        Pending cur = std::move(queue_.front());
        queue_.pop_front();
        _onRequestFinished = cur.action;
        auto req = engine::WebRequest::Get(cur.url);
        req->Send();
        // The lambda may hold req by reference because req lives in the routine's frame across the
        // wait.
        co_await engine::WaitUntil([&req] { return req->isDone(); });
        if (generation != generation_) co_return;  // stopped meanwhile: no answer
        long code = req->responseCode();
        if (code == 200) {
            if (cur.action) cur.action(true, HttpBytes(req->data()));
        } else {
            Log::Debug("HttpAppVersion connect failed,error code is " + std::to_string(code));
            if (cur.action) cur.action(false, std::nullopt);
        }
        // The action may have disabled or destroyed this object; going on would take entries, or
        // clear busy_, that belong to a later Run.
        if (!alive() || generation != generation_) co_return;
    }
    // Reached only with an empty queue: a Get made inside the last action was queued and served by
    // the loop first.
    busy_ = false;
    _onRequestFinished = nullptr;
}
