/*
 * Loads the store accounts on first use and answers field lookups from the parsed JSON. ResetMain
 * destroys the object, so references from an earlier main() dangle and the next main() reads the
 * file again.
 */
#include "net/AppStoreAcount.h"

#include <memory>

#include "engine/core/Log.h"
#include "foundation/FileUtil.h"

namespace {
std::unique_ptr<AppStoreAcount>& Slot() {
    static std::unique_ptr<AppStoreAcount> s;
    return s;
}
}  // namespace

AppStoreAcount& AppStoreAcount::main() {
    if (!Slot()) {
        Slot() = std::make_unique<AppStoreAcount>();
        Slot()->Init(kFile);
    }
    return *Slot();
}

void AppStoreAcount::ResetMain() { Slot().reset(); }

void AppStoreAcount::Init(const std::string& path) {
    auto text = FileUtil::ReadStringAuto(path);
    // The false turns parse exceptions off: bad text gives a discarded value, replaced below by an
    // empty object. An unreadable file starts as an empty object and logs no error here.
    rootJson = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    if (rootJson.is_discarded() || !rootJson.is_object()) {
        engine::Log::Error("AppStoreAcount: " + path + " is no JSON object: no accounts");
        rootJson = nlohmann::json::object();
    }
}

std::string AppStoreAcount::GetAcountInfo(const std::string& store, const std::string& acount,
                                          const std::string& type) const {
    auto it = rootJson.find(store);
    if (it == rootJson.end() || !it->is_array()) return "";
    for (auto& a : *it) {
        // The null default makes an account without a name compare unequal instead of throwing.
        if (!a.is_object() || a.value("name", nlohmann::json()) != acount) continue;
        auto f = a.find(type);
        if (f == a.end()) return "";
        // Values other than strings come back as JSON text: the number 12 gives "12".
        return f->is_string() ? f->get<std::string>() : f->dump();
    }
    return "";
}
