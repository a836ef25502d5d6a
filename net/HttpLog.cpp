#include "net/HttpLog.h"

#include <algorithm>
#include <cctype>

namespace HttpLog {

bool IsSecretName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return n == "sign" || n == "token" || n == "access_token" || n == "client_secret" || n == "secret" ||
           n == "authorization" || n == "clientsecret" || n == "password" || n == "key" || n == "tok";
}

std::string RedactUrl(const std::string& url) {
    auto q = url.find('?');
    if (q == std::string::npos) return url;
    std::string out = url.substr(0, q + 1);
    std::string query = url.substr(q + 1);
    std::string fragment;
    if (auto h = query.find('#'); h != std::string::npos) {
        fragment = query.substr(h);
        query.resize(h);
    }
    size_t pos = 0;
    bool first = true;
    while (pos <= query.size()) {
        auto amp = query.find('&', pos);
        std::string part = query.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        if (!first) out += '&';
        first = false;
        auto eq = part.find('=');
        if (eq != std::string::npos && IsSecretName(part.substr(0, eq))) out += part.substr(0, eq) + "=***";
        else out += part;
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    return out + fragment;
}

}  // namespace HttpLog
