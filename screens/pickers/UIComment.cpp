/*
 * Lists the configured app stores and sends a pick to AppVersion for rating. The base grid calls
 * BuildList as it wakes and OnItemPicked on a tap.
 */
#include "screens/pickers/UIComment.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "net/AppVersion.h"
#include "screens/pickers/PickerViewUtil.h"

ENGINE_REGISTER_COMPONENT(UIComment);

UIComment::UIComment() { ReceiveShareReplies(); }

void UIComment::BuildList() {
    // The configuration's store records get their title and picture.
    for (const auto& store : Config::main().listAppStore) {
        if (!store) continue;
        // Title and picture are written into the shared configuration record, and the list takes a
        // copy. A source "abc" gives the key "COMMENT_ABC" but the picture "icon_abc", in its own
        // case.
        store->title = Language::main().GetString("COMMENT_" + pickerview::Upper(store->source));
        store->pic = "UI/Comment/icon_" + store->source;
        listItem.push_back(*store);
    }
}

void UIComment::OnItemPicked(ItemInfo& item) {
    if (callBackClick) callBackClick(&item);
    AppVersion::main().DoComment(item);
    // item lives in this picker's listItem, so closing comes after its last use.
    OnClickBtnBack();
}
