#pragma once
// The vivo developer platform's game query (fixed app id and time stamp,
// cache on): the reply is only logged, so this checker never reports and
// stores nothing. The vivo channel's review ends by the date rule.
#include "net/AppVersionBase.h"

class AppVersionVivo : public AppVersionBase {
public:
    static constexpr const char* kAppId = "105512345";
    static constexpr const char* kTimestamp = "1669689054000";

    static std::shared_ptr<AppVersionVivo> main();
    static std::string Url();
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override;
    // A failure is logged too, and ends nothing.
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data) override;
};
