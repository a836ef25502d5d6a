#pragma once
// The more-apps popup's view: a table of the promoted apps, one a row in
// portrait and two a row in landscape. It asks `MoreAppParser` for the list
// on its first frame; that parser sends no request, so the table stays empty
// until a list is handed to `OnMoreAppParserFinished`.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "net/MoreAppParser.h"
#include "uikit/list/UICellItemBase.h"
#include "uikit/list/UITableViewControllerBase.h"
#include "uikit/view/UIView.h"

namespace Vantor::Game {
class UIButton;
}
class UIImage;
class UIText;
class UIMoreAppController;

// The popup's table data source, on the table's object.
class UIMoreAppList : public UITableViewControllerBase {
    ENGINE_COMPONENT(UIMoreAppList)
public:
    engine::Ref<UIMoreAppController> owner;
    void OnCellItemDidClick(UICellItemBase* item) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class UIMoreAppController : public UIView {
    ENGINE_COMPONENT(UIMoreAppController)
public:
    static constexpr const char* kItemPath = "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* kItemPathLocal = "Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr int kHeightCell = 512;

    UIMoreAppController();

    engine::Ref<engine::GameObject> objTopBar, objTableViewTemplate;
    engine::Ref<UIImage> imageBg, imageBarBg;
    engine::Ref<Vantor::Game::UIButton> btnBack;
    engine::Ref<UIMoreAppList> tableView;
    engine::Ref<UIText> textTitle;
    std::unique_ptr<MoreAppParser> moreAppParser;

    // The list shown (the table's data).
    const std::vector<ItemInfo>& listItem() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartParse();
    void OnMoreAppParserFinished(MoreAppParser* parser, const std::vector<ItemInfo>& list);
    void OnCellItemDidClick(UICellItemBase* item);
    void OnClickBtnBack();
    void GotoAppUrl(int index);
    void ShowParentGate(int index);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void UpdateRows();
    bool started_ = false;
};

// One promoted app of the popup: its icon, fetched with the response cache,
// flips in when it arrives while the popup is shown.
class UIMoreAppCellItem : public UICellItemBase {
    ENGINE_COMPONENT(UIMoreAppCellItem)
public:
    engine::Ref<UIImage> imageItem;
    engine::Ref<UIText> textTitle, textDetail;
    engine::Ref<UIView> viewLoading;
    static constexpr float kIconShare = 0.7f;
    std::string strAppUrl;
    bool isHideChild = false;
    std::shared_ptr<HttpRequest> httpRequest;

    void UpdateItem(const std::vector<ItemInfo>& list) override;
    bool IsLock() override { return false; }
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);

    void VisitFields(engine::FieldVisitor& v) override;
};
