#pragma once
// The share-target picker: one icon per configured share platform. A pick
// goes to callBackClick when one is set, else the picked target gets a web
// share of strShareTitle, strShareDetail and strShareUrl; then the picker
// closes. It names itself as the receiver of the share replies, which it
// ignores.
#include <functional>
#include <string>

#include "screens/pickers/UIGridPicker.h"

using OnUIShareDidClickDelegate = std::function<void(ItemInfo* item)>;

class UIShare : public UIGridPicker {
    ENGINE_COMPONENT(UIShare)
public:
    static constexpr const char* kItemPrefab = "Prefab/Share/UIShareCellItem";

    UIShare();

    std::string strShareTitle, strShareDetail, strSharPic, strShareUrl;
    OnUIShareDidClickDelegate callBackClick;


protected:
    const char* ItemTemplate() const override { return kItemPrefab; }
    const char* TitleKey() const override { return "SHARE_TITLE"; }
    void BuildList() override;
    void OnItemPicked(ItemInfo& item) override;
};
