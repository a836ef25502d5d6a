#pragma once
// The store accounts file "ConfigDataCommon/appstore/AppStoreAcount.json":
// per store an array of accounts with "name" and their fields. The package
// holds none: the maker places the file with the credentials.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class AppStoreAcount {
public:
    static constexpr const char* kFile = "ConfigDataCommon/appstore/AppStoreAcount.json";
    static constexpr const char* Type_ClientId = "ClientId";
    static constexpr const char* Type_ClientSecret = "ClientSecret";

    static AppStoreAcount& main();
    static void ResetMain();
    void Init(const std::string& path);
    // The field `type` of the first account named `acount` under `store`; "".
    std::string GetAcountInfo(const std::string& store, const std::string& acount, const std::string& type) const;

    nlohmann::json rootJson;
};
