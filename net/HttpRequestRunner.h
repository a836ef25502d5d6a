#pragma once
// One network request on its own scene object: GET or POST through the
// engine's web request, status 200 alone is success; it reports, then
// destroys its object. Destroyed earlier (a scene change), its transfer is
// aborted and no answer comes.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "net/HttpRequest.h"

class HttpRequestRunner : public engine::Component {
public:
    ENGINE_COMPONENT(HttpRequestRunner)
public:
    static HttpRequestRunner* main();

    void Awake() override;

    void Get(const std::string& url, HttpRequest::Action action);
    void Post(const std::string& url, std::string data, HttpRequest::Action action);
    // A POST of the text with "Content-Type" = `requestHeaderStr`; the action
    // gets (false, the error text) or (true, the answer). For the caller to
    // start on a runner; the object is not destroyed.
    engine::Routine WebRequestPost(std::string url, std::string postData, std::string requestHeaderStr,
                                   std::function<void(bool, const std::string&)> action);

    HttpRequest::Action _onRequestFinished;

private:
    engine::Routine Run(std::string url, bool post, std::string data);
};
