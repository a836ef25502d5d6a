#pragma once
// The version server's plain-text GET, without any cache: status 200 alone
// is success. One request at a time: a `Get` while one is in flight waits
// for it, and each caller gets its own answer.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "net/HttpRequest.h"

class HttpAppVersion : public engine::Component {
public:
    ENGINE_COMPONENT(HttpAppVersion)
public:
    static HttpAppVersion* main();

    void Awake() override;
    // Deactivation stops the routine for good: waiting requests get no answer.
    void OnDisable() override;
    void Get(const std::string& url, HttpRequest::Action action);

    HttpRequest::Action _onRequestFinished;

private:
    struct Pending {
        std::string url;
        HttpRequest::Action action;
    };
    std::deque<Pending> queue_;
    bool busy_ = false;
    engine::Routine Run();
};
