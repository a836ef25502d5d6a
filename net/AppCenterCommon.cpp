/*
 * Decides whether promotion may be shown, reads the packaged lists and carries a click towards a
 * store page. DoClick runs the caller's callback at once or, in a children's build, leaves that to
 * the parental gate. GotoAppUrl then checks the index and package name before AppVersion gets the
 * entry.
 */
#include "net/AppCenterCommon.h"

#include <cctype>

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"
#include "net/AppCenterData.h"
#include "net/AppVersion.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"

using engine::Log;

bool AppCenterCommon::CanPromote() {
    if (Common::noad() || Platform2::isWinUWP) return false;
    return Platform2::isiOS || AppVersion::appCheckHasFinished();
}

bool AppCenterCommon::IsWebAddress(const std::string& url) {
    auto starts = [&](const char* p) {
        std::string s(p);
        if (url.size() <= s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

bool AppCenterCommon::IsPackageName(const std::string& pkg) {
    if (pkg.empty()) return false;
    // Read as unsigned char because isalnum is undefined for negative values, which UTF-8 bytes
    // can be where char is signed.
    for (unsigned char c : pkg)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

HttpBytes AppCenterCommon::ReadFallback(const std::string& fileName) {
    auto text = FileUtil::ReadStringFromResources(std::string(Common::rootDirAppCenter) + "/" + fileName);
    if (!text) {
        Log::Error("AppCenter: no packaged list " + fileName);
        return std::nullopt;
    }
    std::string out = *text, mark = kHostMark, base = AppCenterData::BaseUrl();
    // The search resumes after the inserted base, so a base that contained the mark itself could
    // not loop forever.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + base.size()))
        out.replace(at, mark.size(), base);
    return out;
}

void AppCenterCommon::DoClick(int index, std::function<void(int)> go) {
    if (Config::main().APP_FOR_KIDS())
        ShowParentGate(index, std::move(go));
    else
        go(index);
}

void AppCenterCommon::ShowParentGate(int index, std::function<void(int)> go) {
    Log::Debug("ShowParentGate idx=" + std::to_string(index));
    auto& gate = ParentGateViewController::main();
    gate.index = index;
    gate.Show(nullptr, nullptr);
    // Without a view no callback is attached and `go` does not run. The index is read back from
    // the shared gate on the answer, so a later ShowParentGate call replaces it.
    if (UIParentGate* ui = gate.ui.get())
        ui->callbackClose = [go](UIParentGate*, bool isRight) {
            if (!isRight) return;
            Log::Debug("OnUIParentGateDidCloseAppCenter");
            go(ParentGateViewController::main().index);
        };
}

// For the three known channels the channel name doubles as the store name. Other channels, and
// platforms other than Android, get "appstore" with an empty package; clearing first keeps an old
// value from surviving.
std::string AppCenterCommon::StoreOfChannel(std::string* marketPkg) {
    marketPkg->clear();
    if (!Platform2::isAndroid) return "appstore";
    std::string channel = Config::main().channel();
    if (channel == "huawei") *marketPkg = AppVersion::PACKAGE_APPSTORE_HUAWEI;
    else if (channel == "xiaomi") *marketPkg = AppVersion::PACKAGE_APPSTORE_XIAOMI;
    else if (channel == "taptap") *marketPkg = AppVersion::PACKAGE_APPSTORE_TAPTAP;
    else return "appstore";
    return channel;
}

void AppCenterCommon::GotoAppUrl(const std::vector<ItemInfo>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[index];
    if (!IsPackageName(info.id)) {
        Log::Error("AppCenter: \"" + info.title + "\" has no usable package name; not opened");
        return;
    }
    // `market` must be declared before `store`, whose initialiser fills it. An address that is not
    // http or https is passed on as empty.
    std::string market, store = StoreOfChannel(&market);
    AppVersion::GotoToAppstoreApp(store, info.id, market, IsWebAddress(info.url) ? info.url : "");
}
