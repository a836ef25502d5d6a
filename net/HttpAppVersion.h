#pragma once
// The version server's plain-text GET, without any cache: status 200 alone
// is success. One request at a time: a `Get` made while another is in flight
// waits its turn, and every caller gets the answer of its own URL (two version
// checks started together queue instead of taking each other's answers).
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
    void OnDisable() override;
    void Get(const std::string& url, HttpRequest::Action action);
    // Requests waiting behind the one in flight.
    size_t waiting() const { return queue_.size(); }

    // The action of the request in flight.
    HttpRequest::Action _onRequestFinished;

private:
    struct Pending {
        std::string url;
        HttpRequest::Action action;
    };
    engine::Routine Run();

    std::deque<Pending> queue_;
    bool busy_ = false;
    int generation_ = 0;  // moves on when the queue is dropped
};
