#pragma once
// The share-target picker's controller ("Prefab/Share/UIShare"). Until the
// picker lands, showing it only counts, and a pick comes only through
// OnUIShareDidClick.
#include <functional>

#include "foundation/ItemInfo.h"

using OnUIShareDidClickDelegate = std::function<void(ItemInfo* item)>;

class ShareViewController {
public:
    static constexpr const char* kPrefab = "Prefab/Share/UIShare";
    static ShareViewController& main() {
        static ShareViewController instance;
        return instance;
    }
    OnUIShareDidClickDelegate callBackClick;
    int showCount = 0;
    void Show() { ++showCount; }
    void OnUIShareDidClick(ItemInfo& item) {
        if (callBackClick) callBackClick(&item);
    }
};
