#pragma once
// The rating popup: shows the rating picker ("Prefab/Comment/UIComment").
// A pick goes to callBackClick (set by the opener before Show) when one is
// set; the picker then opens the store's rating page in every case.
#include <memory>

#include "screens/pickers/UIComment.h"
#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class CommentViewController : public PopViewController {
public:
    using OnUICommentDidClickDelegate = ::OnUICommentDidClickDelegate;
    static constexpr const char* kPrefab = "Prefab/Comment/UIComment";

    static CommentViewController& main();

    CommentViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIComment> ui;
    OnUICommentDidClickDelegate callBackClick;

    void Show(UIViewController* controller = nullptr, IPopViewControllerDelegate* dele = nullptr) {
        PopViewController::Show(controller, dele);
    }
    void ViewDidLoad() override;
    void CreateUI();
    void OnUICommentDidClick(ItemInfo* item);
};
