#pragma once
// The rating picker's popup controller. Until the picker screen lands, Show
// only counts that it was asked for (nothing is drawn) and Pick stands for a
// tap on one of the configuration's stores.
#include <functional>

#include "engine/core/Log.h"
#include "foundation/ItemInfo.h"
#include "net/AppVersion.h"

class CommentViewController {
public:
    using OnUICommentDidClickDelegate = std::function<void(ItemInfo*)>;

    static CommentViewController& main() {
        static CommentViewController instance;
        return instance;
    }

    // Set by the caller before Show.
    OnUICommentDidClickDelegate callBackClick;
    int shownCount = 0;

    void Show() {
        ++shownCount;
        engine::Log::Debug("CommentViewController Show (stand-in: no picker drawn)");
    }
    // A pick: the callback with the item, then the store's rating page.
    void Pick(ItemInfo& item) {
        if (callBackClick) callBackClick(&item);
        AppVersion::main().DoComment(item);
    }
};
