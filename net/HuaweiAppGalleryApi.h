#pragma once
// The AppGallery publishing API client: a client-credentials token (a POST,
// never cached), then the app's info; the action gets the published version
// or "0.0.0". No log line holds the credentials, the body or the token.
// Asked again while a lookup is in flight, the new action waits for that
// lookup's answer: one token and one app-info request serve every waiter.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class HuaweiAppGalleryApi : public engine::Component {
public:
    ENGINE_COMPONENT(HuaweiAppGalleryApi)
public:
    static HuaweiAppGalleryApi* main();
    void Awake() override;
    void OnDisable() override;
    void StartParseVersion(std::function<void(const std::string&)> action);
    // "https://" and the API host (setting "HOST_APPGALLERY_API").
    static std::string ApiBase();

    std::string ClientId, ClientSecret, accessToken, appVersion;

private:
    engine::Routine Run();
    void Report(const std::string& version);
    std::vector<std::function<void(const std::string&)>> waiting_;
    bool busy_ = false;
};
