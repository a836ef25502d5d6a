/*
 * Drives a table of promoted apps from one list held by the table's data source. Start sets up the
 * columns, the cell template and the data source, and the first Update then starts the parser. A
 * finished list goes through OnMoreAppParserFinished, which copies it, recounts the rows and
 * refreshes the table. Each cell fills itself from that list in UpdateItem and fetches its own
 * picture. Clicks travel the other way, from the data source to its owner and on to
 * AppCenterCommon.
 */
#include "net/UIMoreAppController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/AppRes.h"
#include "foundation/Common.h"
#include "foundation/Language.h"
#include "foundation/LoadTexture.h"
#include "foundation/PrefabCache.h"
#include "net/AppCenterCommon.h"
#include "net/AppCenterData.h"
#include "net/MoreViewController.h"
#include "uikit/anim/AnimateCommon.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UIMoreAppList);
ENGINE_REGISTER_COMPONENT(UIMoreAppController);
ENGINE_REGISTER_COMPONENT(UIMoreAppCellItem);

// The data source only forwards the click; without an owner, which the controller's Start sets,
// the click is dropped.
void UIMoreAppList::OnCellItemDidClick(UICellItemBase* item) {
    if (UIMoreAppController* o = owner.get()) o->OnCellItemDidClick(item);
}

void UIMoreAppList::VisitFields(engine::FieldVisitor& v) {
    UITableViewControllerBase::VisitFields(v);
    v("owner", owner);
}

UIMoreAppController::UIMoreAppController() { RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); }); }

// Returns a reference to the table's own list, so its contents change when a new list arrives. The
// static empty vector gives callers something valid to refer to when there is no table.
const std::vector<ItemInfo>& UIMoreAppController::listItem() const {
    static const std::vector<ItemInfo> none;
    UIMoreAppList* list = tableView.get();
    return list ? list->listItem : none;
}

void UIMoreAppController::Awake() {
    UIView::Awake();
    if (UIText* t = textTitle.get()) {
        t->set_text(Language::main().GetString("STR_APPCENTER"));
        t->set_color(AppRes::colorTitle);
    }
}

void UIMoreAppController::Start() {
    UIView::Start();
    // The table has woken by now, so its defaults can be overridden.
    if (UIMoreAppList* list = tableView.get()) {
        list->owner = this;
        list->listItem.clear();
        list->cellItemPrefab = PrefabCache::main().Load(kItemPath);
        // The local path is tried only when the shared one gives no prefab. If both fail, the
        // error is logged and the rest of the setup still runs.
        if (!list->cellItemPrefab) list->cellItemPrefab = PrefabCache::main().Load(kItemPathLocal);
        if (!list->cellItemPrefab) Log::Error(std::string("UIMoreAppController no item template at ") + kItemPathLocal);
        engine::Rect f = frame();
        // A frame of 1280 x 720 gives two columns and 720 x 1280 gives one; a square frame also
        // counts as one.
        list->oneCellNum = f.width > f.height ? 2 : 1;
        list->heightCell = kHeightCell;
        UpdateRows();
        // The data source is attached last, when template, column count, cell height and row count
        // are already set for the table to read.
        if (auto* table = list->tableView.get()) table->set_dataSource(list);
    }
}

// Must run after each change of the list or the column count, because the row count is stored, not
// computed on demand. The guard also keeps a column count of zero out of the division.
void UIMoreAppController::UpdateRows() {
    UIMoreAppList* list = tableView.get();
    if (!list || list->oneCellNum <= 0) return;
    list->totalItem = static_cast<int>(list->listItem.size());
    // Rounds up so that a part-filled last row is counted: 5 items in 2 columns give 5 / 2 = 2
    // plus 1 for the remainder, 3 rows. An empty list gives 0.
    list->numRows = list->totalItem / list->oneCellNum + (list->totalItem % list->oneCellNum ? 1 : 0);
}

void UIMoreAppController::Update() {
    // The flag limits the parse and this layout to the first frame; later frames only watch for
    // the back key, which closes the popup just as the back button does.
    if (!started_) {
        started_ = true;
        StartParse();
        LayOut();
    }
    if (engine::Input::backPressed()) OnClickBtnBack();
}

void UIMoreAppController::StartParse() {
    // The controller owns the parser, so calling this again destroys the earlier one. The callback
    // is set before the start call so that an immediate answer would not be missed.
    moreAppParser = std::make_unique<MoreAppParser>();
    moreAppParser->callback = [this](MoreAppParser* p, const std::vector<ItemInfo>& l) {
        OnMoreAppParserFinished(p, l);
    };
    moreAppParser->startParserAppList(AppCenterData::main().urlMoreGame());
}

void UIMoreAppController::OnMoreAppParserFinished(MoreAppParser*, const std::vector<ItemInfo>& list) {
    UIMoreAppList* table = tableView.get();
    if (!table) return;
    table->listItem = list;
    // The copied entries are renumbered by their place in this table, whatever index they came
    // with.
    for (size_t i = 0; i < table->listItem.size(); ++i) table->listItem[i].index = static_cast<int>(i);
    // The row count has to be renewed before the table is refreshed, or the refresh would work
    // with the count of the previous list.
    UpdateRows();
    table->UpdateTable(true, false);
}

void UIMoreAppController::OnCellItemDidClick(UICellItemBase* item) {
    if (item) AppCenterCommon::DoClick(item->index, AppCenterCommon::GotoLater(this));
}

void UIMoreAppController::ShowParentGate(int index) {
    AppCenterCommon::ShowParentGate(index, AppCenterCommon::GotoLater(this));
}

// The index is a position in the list currently shown, so it has to come from a cell or entry of
// that same list.
void UIMoreAppController::GotoAppUrl(int index) { AppCenterCommon::GotoAppUrl(listItem(), index); }

void UIMoreAppController::OnClickBtnBack() { MoreViewController::main().Close(); }

void UIMoreAppController::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objTopBar", objTopBar);
    v("objTableViewTemplate", objTableViewTemplate);
    v("imageBg", imageBg);
    v("imageBarBg", imageBarBg);
    v("btnBack", btnBack);
    v("tableView", tableView);
    v("textTitle", textTitle);
}

void UIMoreAppCellItem::UpdateItem(const std::vector<ItemInfo>& list) {
    // An index outside the list leaves the cell as it was, with its earlier texts, link and
    // picture.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[index];
    if (UIText* t = textTitle.get()) {
        t->set_text(info.title);
        // Both texts are filled but their objects are switched off, so the cell shows the icon
        // without a caption.
        t->gameObject()->SetActive(false);
    }
    if (UIText* t = textDetail.get()) {
        t->set_text(info.description);
        t->gameObject()->SetActive(false);
    }
    strAppUrl = info.url;
    // An entry whose picture is not a web address still has its texts and link set by now, but
    // makes no request and leaves the loading view untouched.
    if (!AppCenterCommon::IsWebAddress(info.pic)) return;
    httpRequest = std::make_shared<HttpRequest>(
        [this](HttpRequest* r, bool ok, const HttpBytes& d) { OnHttpRequestFinished(r, ok, d); });
    httpRequest->isEnableCache = true;
    // The loading view goes on before Get, so that a reply handled during the call can still
    // switch it off afterwards.
    if (UIView* l = viewLoading.get()) l->gameObject()->SetActive(true);
    httpRequest->Get(info.pic);
    if (httpRequest && httpRequest->isReadFromCatch)
        if (UIView* l = viewLoading.get()) l->gameObject()->SetActive(false);
}

void UIMoreAppCellItem::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpBytes& data) {
    Log::Debug(std::string("MoreAppParser OnHttpRequestFinished:isSuccess=") + (isSuccess ? "true" : "false"));
    // The reply may come after the popup was closed, and then there is no point in decoding the
    // picture.
    if (!isSuccess || !data || !MoreViewController::main().isShown()) return;
    auto tex = LoadTexture::LoadFromData(LoadTexture::Bytes(data->begin(), data->end()));
    UIImage* img = imageItem.get();
    if (!tex || !img) return;
    img->UpdateImageTexture(tex);
    // Fitted into the item less its margins, so the icon stays on its panel.
    float s = Common::GetBestFitScale(static_cast<float>(tex->width()), static_cast<float>(tex->height()),
                                      width * kIconShare, height * kIconShare);
    img->gameObject()->set_localScale({s, s, 1});
    if (UIView* l = viewLoading.get()) l->gameObject()->SetActive(false);
    if (AnimateCommon* anim = AnimateCommon::main()) anim->RunFlipH(img->gameObject(), img->gameObject(), 0.15f);
}

void UIMoreAppCellItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("imageItem", imageItem);
    v("textTitle", textTitle);
    v("textDetail", textDetail);
    v("viewLoading", viewLoading);
}
