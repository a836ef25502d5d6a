#pragma once
// The version server's plain-text GET, without any cache: status 200 alone
// is success. One request at a time: a second `Get` before the first has
// answered replaces the stored action, and both answers reach the second
// caller.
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
    void Get(const std::string& url, HttpRequest::Action action);

    HttpRequest::Action _onRequestFinished;

private:
    engine::Routine Run(std::string url);
};
