/*
 * Shows the rating picker as a popup and passes its pick on. The shared controller loads the
 * template on first use, and each ViewDidLoad builds a picker from it. That picker's click runs
 * through OnUICommentDidClick to the opener's callBackClick.
 */
#include "screens/pickers/CommentViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"

CommentViewController& CommentViewController::main() {
    static CommentViewController* instance = [] {
        auto* c = new CommentViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

CommentViewController::CommentViewController() : PopViewController("CommentViewController") {}

void CommentViewController::Init() { uiPrefab = PrefabCache::main().Load(kPrefab); }

void CommentViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void CommentViewController::CreateUI() {
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIComment*>(v);
    UIComment* picker = ui.get();
    if (!picker) {
        engine::Log::Error("CommentViewController no UIComment template at " + std::string(kPrefab));
        return;
    }
    // callBackClick is looked up when the pick happens, not here, so an opener may still change it
    // while the popup is open.
    picker->callBackClick = [this](ItemInfo* item) { OnUICommentDidClick(item); };
}

void CommentViewController::OnUICommentDidClick(ItemInfo* item) {
    if (callBackClick) callBackClick(item);
}
