/*
 * Turns IP-location replies of two layouts into country, city and province, and saves whether the
 * country is China. OnHttpRequestFinished passes a good reply to ParseDataIpApiCom, which ends in
 * UpdateInfo, as ParseDataSina does. isInChina uses none of these results, and StartParserInfo
 * merely gets the finished flag set.
 */
#include "net/IPInfo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Platform2.h"
#include "screens/startup/DataPrivacy.h"

using engine::Log;
using nlohmann::json;

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of UTF-8 text can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
// A missing key gives "", and a value that is no string gives its JSON text: 44 becomes "44" and
// null becomes "null".
std::string TextOf(const json& j, const char* key) {
    if (!j.contains(key)) return "";
    const auto& v = j[key];
    return v.is_string() ? v.get<std::string>() : v.dump();
}
IPInfo*& Slot() {
    static IPInfo* s = nullptr;
    return s;
}
}  // namespace

IPInfo& IPInfo::main() {
    if (!Slot()) Slot() = new IPInfo();
    return *Slot();
}

// The place fields are static, so deleting the instance does not clear them; they are reset one by
// one.
void IPInfo::ResetMain() {
    delete Slot();
    Slot() = nullptr;
    country.reset();
    city.reset();
    province.reset();
    isParseFinished = false;
}

bool IPInfo::isInChina() { return engine::Application::systemLanguage() == 6; }

std::future<std::string> IPInfo::GetIpInfoAsync() {
    // Once finished, the caller gets a future that is already ready and no task is started.
    if (isHttpFinish) {
        std::promise<std::string> p;
        p.set_value("");
        return p.get_future();
    }
    return std::async(std::launch::async, [this] {
        isHttpFinish = true;
        return std::string();
    });
}

bool IPInfo::IsHuaweiAppStoreCheck() const {
    // The reply is kept by ParseDataIpApiCom alone, so a reply read by ParseDataSina does not
    // affect this test.
    if (!jsonRoot || !jsonRoot->is_object() || !jsonRoot->contains("city")) return false;
    std::string c = Lower(TextOf(*jsonRoot, "city"));
    return c == "shenzhen" || c == "dongguan";
}

void IPInfo::StartParserInfo() {
    if (Platform2::ish5_4399 || !DataPrivacy::main().isFinish()) return;
    // Waits for the worker, so the flag is set by the time this returns.
    if (!isHttpFinish) GetIpInfoAsync().wait();
}

void IPInfo::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpBytes& data) {
    if (isSuccess) ParseDataIpApiCom(data);
    // Set after a failure too: it means the request ended, not that a place is known.
    isHttpFinish = true;
}

void IPInfo::ParseDataIpApiCom(const HttpBytes& data) {
    if (!data) {
        Log::Debug("IPInfo ParseData data is null");
        return;
    }
    json j = json::parse(*data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("IPInfo ParseDataIpApiCom: the reply is no JSON object");
        return;
    }
    // Kept before the country check, so the city test works even on a reply without a country.
    jsonRoot = j;
    if (!j.contains("country")) return;
    country = TextOf(j, "country");
    city = TextOf(j, "city");
    province = TextOf(j, "region");
    isParseFinished = true;
    UpdateInfo(Lower(*country) == "china");
}

void IPInfo::ParseDataSina(const HttpBytes& data) {
    if (!data) {
        Log::Debug("IPInfo ParseData data is null");
        return;
    }
    json j = json::parse(*data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("IPInfo ParseDataSina: the reply is no JSON object");
        return;
    }
    country = TextOf(j, "country");
    city = TextOf(j, "city");
    province = TextOf(j, "province");
    isParseFinished = true;
    // This layout names the country in Chinese and is compared exactly. A missing country becomes
    // "" and saves false.
    UpdateInfo(*country == "中国");
}

void IPInfo::UpdateInfo(bool isChina) {
    Log::Debug("isChina: country:" + country.value_or("") + " isChina=" + (isChina ? "true" : "false"));
    Common::SetIpInChina(isChina);
    Common::SetBool(Key_IP_IN_CHINA, isChina);
    engine::Preferences::Save();
    // Read back for the log line alone; nothing else here uses the value.
    bool back = Common::GetBool(Key_IP_IN_CHINA, false);
    Log::Debug(std::string("read: isChina=") + (back ? "true" : "false") +
               " value=" + std::to_string(engine::Preferences::GetInt(Key_IP_IN_CHINA, 0)));
}
