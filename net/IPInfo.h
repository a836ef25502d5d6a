#pragma once
// The region flag: whether the user is taken to be in China, from the system
// language alone. Also the readers of an IP-location reply (no lookup is sent
// by this app) and the store reviewer's location test built on them.
#include <future>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "net/HttpRequest.h"

class IPInfo {
public:
    static constexpr const char* Key_IP_IN_CHINA = "key_ip_in_china";

    static IPInfo& main();
    // The plain Chinese system language (6); simplified or traditional do not count.
    static bool isInChina();

    bool isHttpFinish = false;
    std::optional<nlohmann::json> jsonRoot;
    static inline std::optional<std::string> country, city, province;
    static inline bool isParseFinished = false;

    // Sets `isHttpFinish` on a worker task; yields "" in all cases.
    std::future<std::string> GetIpInfoAsync();
    // True when the parsed reply's city is shenzhen or dongguan (any case).
    bool IsHuaweiAppStoreCheck() const;
    void StartParserInfo();
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);
    void ParseDataIpApiCom(const HttpBytes& data);
    void ParseDataSina(const HttpBytes& data);
    void UpdateInfo(bool isChina);

    // Back to the start state (tests).
    static void ResetMain();
};
