#pragma once
// The rating popup: shows the rating picker ("Prefab/Comment/UIComment").
// A pick goes to callBackClick (set by the opener before Show) when one is
// set; the picker then opens the store's rating page in every case.
#include "screens/pickers/PickerPopupController.h"
#include "screens/pickers/UIComment.h"

class CommentViewController : public PickerPopupController<UIComment> {
public:
    using OnUICommentDidClickDelegate = ::OnUICommentDidClickDelegate;
    static constexpr const char* kPrefab = "Prefab/Comment/UIComment";

    static CommentViewController& main() { return MakeControllerOnce<CommentViewController>(); }

    CommentViewController() : PickerPopupController("CommentViewController", kPrefab) {}
    void OnUICommentDidClick(ItemInfo* item) { OnPicked(item); }
};
