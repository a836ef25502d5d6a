/*
 * Looks up an app by name at the app-information service and keeps the parsed answer in one shared
 * object. StartParserApp stores the callback and hands the address from LookupUrl to an
 * HttpRequest; the answer goes to OnParserApp, which fills infoApp and then calls back. The
 * request may answer from its cache inside Get2, so the callback can run before StartParserApp
 * returns.
 */
#include "net/DataWexo.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "foundation/Config.h"
#include "foundation/JsonUtil.h"

using engine::Log;

namespace {
std::unique_ptr<DataWexo>& Slot() {
    static std::unique_ptr<DataWexo> s;
    return s;
}

std::string QueryEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // The percent sign, two hex digits and the terminating zero take four chars; a space
            // becomes %20, and a multi-byte character is escaped byte by byte.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}
}  // namespace

DataWexo& DataWexo::main() {
    if (!Slot()) Slot() = std::make_unique<DataWexo>();
    return *Slot();
}

void DataWexo::ResetMain() { Slot().reset(); }

std::string DataWexo::LookupUrl(const std::string& appname) {
    // kPath begins with a slash, so slashes at the end of the configured host are dropped first:
    // "h//" becomes "h".
    std::string host = Config::main().GetStringCommon("APP_INFO_SERVER", "https://appinfo.vantor-apps.com");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + kPath + "?appname=" + QueryEscape(appname);
}

void DataWexo::StartParserApp(const std::string& appname, OnDataWexoFinishCallback callback) {
    callBackFinish = std::move(callback);
    // A new request drops the previous one, whose answer would be stale.
    httpRequest = std::make_unique<HttpRequest>();
    // Capturing this holds because the object owns the request: destroying the object drops the
    // request, and a dropped request calls nobody.
    httpRequest->Get2(LookupUrl(appname), [this](bool success, const HttpBytes& bytes) {
        if (success && bytes) OnParserApp(*bytes);
    });
}

void DataWexo::OnParserApp(const std::string& bytes) {
    auto root = JsonUtil::Parse(bytes, "DataWexo reply");
    const JsonData* data = root ? JsonUtil::GetJsonData(*root, "data") : nullptr;
    if (!data || !data->is_object()) {
        Log::Warning("DataWexo reply without \"data\": no answer");
        return;
    }
    AppWexoInfo info;
    info.appname = JsonUtil::GetString(data, "appname");
    info.id = JsonUtil::GetInt(data, "id");
    info.adimg = JsonUtil::GetString(data, "adimg");
    info.adlink = JsonUtil::GetString(data, "adlink");
    info.link1 = JsonUtil::GetString(data, "link1");
    info.link1_title = JsonUtil::GetString(data, "link1_title");
    info.link2 = JsonUtil::GetString(data, "link2");
    info.link2_title = JsonUtil::GetString(data, "link2_title");
    info.created_at = JsonUtil::GetString(data, "created_at");
    info.updated_at = JsonUtil::GetString(data, "updated_at");
    info.state = JsonUtil::GetInt(data, "state");
    // Stored before the callback, which can then read it; an unusable reply has returned above and
    // leaves the earlier infoApp in place.
    infoApp = std::move(info);
    if (callBackFinish) callBackFinish();
}
