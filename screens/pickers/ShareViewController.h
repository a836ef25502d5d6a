#pragma once
// The share popup: shows the share-target picker ("Prefab/Share/UIShare")
// and hands the picked target to callBackClick, set by the opener before
// Show. Closing without a pick calls nothing.
#include "screens/pickers/PickerPopupController.h"
#include "screens/pickers/UIShare.h"

class ShareViewController : public PickerPopupController<UIShare> {
public:
    static constexpr const char* kPrefab = "Prefab/Share/UIShare";

    static ShareViewController& main() { return MakeControllerOnce<ShareViewController>(); }

    ShareViewController() : PickerPopupController("ShareViewController", kPrefab) {}
    void OnUIShareDidClick(ItemInfo* item) { OnPicked(item); }
};
