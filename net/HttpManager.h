#pragma once
// The scene-wide starter of network requests: each request gets a fresh root
// object "Http" with one HttpRequestRunner, which reports and destroys its
// object. A scene change before the answer takes the object, and the transfer
// with it: no answer comes.
#include <string>

#include "engine/core/Component.h"
#include "net/HttpRequest.h"

class HttpManager : public engine::Component {
public:
    ENGINE_COMPONENT(HttpManager)
public:
    // The first instance to wake.
    static HttpManager* main();

    void Awake() override;
    void OnDestroy() override;

    void Get(const std::string& url, HttpRequest::Action action);
    void Post(const std::string& url, std::string data, HttpRequest::Action action);

    HttpRequest::Action _onRequestFinished;  // never read
};
