#pragma once
// The rating picker: one icon per app store of the configuration. A pick is
// handed to callBackClick when one is set, and then, in every case, opens
// that store's rating page; then the picker closes.
#include <functional>
#include <string>

#include "screens/pickers/UIGridPicker.h"

using OnUICommentDidClickDelegate = std::function<void(ItemInfo* item)>;

class UIComment : public UIGridPicker {
    ENGINE_COMPONENT(UIComment)
public:
    static constexpr const char* kItemPrefab = "Prefab/Comment/UICommentCellItem";

    UIComment();

    std::string strShareTitle, strShareDetail, strSharPic, strShareUrl;
    OnUICommentDidClickDelegate callBackClick;


protected:
    const char* ItemTemplate() const override { return kItemPrefab; }
    const char* TitleKey() const override { return "COMMENT_TITLE"; }
    void BuildList() override;
    void OnItemPicked(ItemInfo& item) override;
};
