/*
 * Masks credentials in text meant for the log. RedactUrl works on the query of an address and
 * RedactBody on a JSON body, and both ask IsSecretName which values to hide. Names stay readable,
 * so the log still shows what was sent.
 */
#include "net/HttpLog.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace HttpLog {

// Case is ignored. Endings cover names such as "access_token" and "client_secret", while "key"
// must match whole, so "monkey" stays visible.
bool IsSecretName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto endsWith = [&n](const char* tail) {
        std::string t = tail;
        return n.size() >= t.size() && n.compare(n.size() - t.size(), t.size(), t) == 0;
    };
    return n == "sign" || n == "signature" || n == "tok" || endsWith("token") || endsWith("secret") ||
           n == "authorization" || n == "password" || n == "key" || n == "api_key" || n == "apikey";
}

std::string RedactUrl(const std::string& url) {
    auto q = url.find('?');
    if (q == std::string::npos) return url;
    std::string out = url.substr(0, q + 1);
    std::string query = url.substr(q + 1);
    std::string fragment;
    // The fragment is cut off first, or it would count as part of the last value: "sign=abc#top"
    // becomes "sign=***#top".
    if (auto h = query.find('#'); h != std::string::npos) {
        fragment = query.substr(h);
        query.resize(h);
    }
    size_t pos = 0;
    bool first = true;
    // The position may equal the size, so a query ending in "&" yields a last empty part and keeps
    // that "&".
    while (pos <= query.size()) {
        auto amp = query.find('&', pos);
        std::string part = query.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        if (!first) out += '&';
        first = false;
        // Split at the first "=", so "token=a=b" is masked whole; a part without "=" is copied as
        // it is.
        auto eq = part.find('=');
        if (eq != std::string::npos && IsSecretName(part.substr(0, eq))) out += part.substr(0, eq) + "=***";
        else out += part;
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    return out + fragment;
}

namespace {
void RedactJson(nlohmann::json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The whole value is replaced, even an object or array, so nothing nested under a
            // secret name remains.
            if (IsSecretName(it.key())) *it = "***";
            else RedactJson(*it);
        }
    } else if (j.is_array()) {
        for (auto& e : j) RedactJson(e);
    }
}
}  // namespace

std::string RedactBody(const std::string& body) {
    // With exceptions off, a text that does not parse comes back as discarded; a bare string or
    // number parses but is still logged by length only.
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !(j.is_object() || j.is_array()))
        return "(" + std::to_string(body.size()) + " bytes, not JSON)";
    RedactJson(j);
    return j.dump();
}

}  // namespace HttpLog
