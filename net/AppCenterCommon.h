#pragma once
// What the promotion views share: who may see promotion, the packaged
// fallback lists, the click behind the parental gate and opening an entry's
// store page.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ItemInfo.h"
#include "net/HttpRequest.h"

class AppCenterCommon {
public:
    // Packaged lists write icon addresses as "{APP_CENTER_HOST}/...", so the
    // icons come from the configured file host.
    static constexpr const char* kHostMark = "{APP_CENTER_HOST}";

    // Not ad-free, not the Windows store platform, and iOS or review over.
    static bool CanPromote();
    static bool IsWebAddress(const std::string& url);
    // [A-Za-z0-9._]+, what may go into a market intent.
    static bool IsPackageName(const std::string& pkg);
    // The packaged list of that file name, icons on the configured host;
    // nothing when it is missing.
    static HttpBytes ReadFallback(const std::string& fileName);
    // In a children's build the gate first (`go` runs with the index on a
    // right answer), else `go` at once.
    static void DoClick(int index, std::function<void(int)> go);
    static void ShowParentGate(int index, std::function<void(int)> go);
    // Entry i's store page through the channel's store; nothing for an index
    // outside the list or a package name that is not one.
    static void GotoAppUrl(const std::vector<ItemInfo>& list, int index);
    // `view->GotoAppUrl` while the view lives.
    template <class T>
    static std::function<void(int)> GotoLater(T* view) {
        engine::Ref<T> self(view);
        return [self](int i) {
            if (T* s = self.get()) s->GotoAppUrl(i);
        };
    }
    // The store name and the market package of the running channel.
    static std::string StoreOfChannel(std::string* marketPkg);
};
