#pragma once
// Where the promotion lists live: the maker's file host (setting
// "APP_CENTER_HOST", a host or a full base address) under "/vantor/app_center/".
// Children's builds read the kids' lists, the others the mini-game lists.
#include <string>

class AppCenterData {
public:
    static constexpr const char* kDefaultHost = "files.vantor.example";
    static constexpr const char* kDir = "/vantor/app_center/";

    static AppCenterData& main();

    // "https://" and the host, or the setting as it is when it names a scheme.
    static std::string BaseUrl();
    std::string urlHomeGame() const;
    std::string urlMoreGame() const;
    std::string urlGame() const;
    static std::string HomeFileName();
    static std::string MoreFileName();
};
