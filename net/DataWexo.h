#pragma once
// The remote link bar's lookup: asks the app-information service, for this
// app's name, for two link titles and addresses and a state number.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/HttpRequest.h"

struct AppWexoInfo {
    std::string appname;
    int id = 0;
    std::string keyId, adimg, adlink, link1, link1_title, link2, link2_title, created_at, updated_at;
    int state = 0;
};

class DataWexo {
public:
    using OnDataWexoFinishCallback = std::function<void()>;
    static constexpr const char* kPath = "/api/k8/admin/app";

    static DataWexo& main();
    static void ResetMain();

    // The service address ("APP_INFO_SERVER") with the lookup path and the
    // app name as its query.
    static std::string LookupUrl(const std::string& appname);

    std::unique_ptr<HttpRequest> httpRequest;
    std::optional<AppWexoInfo> infoApp;
    OnDataWexoFinishCallback callBackFinish;

    // Keeps the callback and asks for that name; a failed lookup calls nothing.
    void StartParserApp(const std::string& appname, OnDataWexoFinishCallback callback);
    // A reply without the object "data" (or not JSON) counts as no answer.
    void OnParserApp(const std::string& bytes);
};
