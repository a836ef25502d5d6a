/*
 * Runs the icon grid that the pickers build on. Awake loads the cell template, records where the
 * bar and table stand, lets the subclass fill listItem and counts the rows; Start then sets the
 * title, lays out and loads the table. A tapped cell gives its index to OnPick, which passes the
 * matching entry to the subclass's OnItemPicked. LayOut computes from the positions recorded in
 * Awake, so it depends on Awake having run.
 */
#include "screens/pickers/UIGridPicker.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/PrefabCache.h"
#include "platform/share/Share.h"
#include "uikit/list/UICellItemBase.h"
#include "screens/pickers/PickerViewUtil.h"

using engine::RectTransform;

ENGINE_REGISTER_COMPONENT(UIGridPicker);

UIGridPicker::UIGridPicker() { RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); }); }

// 8 items give 2 rows, 9 give 2 + 1 = 3, and an empty list gives 0.
int UIGridPicker::RowsFor(int count) { return count / kItemsPerRow + (count % kItemsPerRow != 0 ? 1 : 0); }

void UIGridPicker::Awake() {
    UITableViewControllerBase::Awake();
    heightCell = kRowHeight;
    oneCellNum = kItemsPerRow;
    if (*ItemTemplate()) {
        cellItemPrefab = PrefabCache::main().Load(ItemTemplate());
        if (!cellItemPrefab) engine::Log::Error(std::string("UIGridPicker: no item template at ") + ItemTemplate());
    }
    // The bar and table are measured before LayOut moves them. LayOut starts from these values
    // each time, so repeated layouts don't add the insets up.
    if (engine::GameObject* bar = objTopBar.get()) {
        auto* rt = RectTransform::Of(bar);
        topBarOffsetYNormal = rt->anchoredPosition().y;
        heightTobBarNormal = rt->sizeDelta().y;
    }
    if (engine::GameObject* table = objTableViewTemplate.get()) {
        auto* rt = RectTransform::Of(table);
        tableOffsetMinNormal = rt->offsetMin();
        tableOffsetMaxNormal = rt->offsetMax();
    }
    // BuildList appends, so the list is emptied first; both counts are derived from the filled
    // list and must follow it.
    listItem.clear();
    BuildList();
    totalItem = static_cast<int>(listItem.size());
    numRows = RowsFor(totalItem);
    if (engine::RecyclingTableView* table = tableView.get()) table->set_dataSource(this);
    // The flag was set in the subclass's constructor; the object's name is read only now, when the
    // view wakes.
    if (receivesShareReplies_) Vantor::Game::Share::main().SetObjectInfo(gameObject()->name());
}

void UIGridPicker::ReceiveShareReplies() {
    receivesShareReplies_ = true;
    for (const char* reply : {"ShareDidFinish", "ShareDidFail"}) RegisterMessage(reply, [](const std::string&) {});
}

void UIGridPicker::Start() {
    UITableViewControllerBase::Start();
    if (engine::Text* title = textTitle.get()) {
        title->text = Language::main().GetString(TitleKey());
        // The bar is measured from the title's text, so the text has to be set first.
        pickerview::FitWidthToText(imageBar.get(), title);
    }
    LayOut();
    // LayOut can move the table's edges, so the cells are loaded after it.
    if (engine::RecyclingTableView* table = tableView.get()) table->ReloadData();
}

void UIGridPicker::Update() {
    if (engine::Input::backPressed()) OnClickBtnBack();
}

void UIGridPicker::LayOut() {
    UITableViewControllerBase::LayOut();
    pickerview::CoverCanvas(imageBg.get(), frame());
    if (!InsetBySystemBars()) return;
    AppSceneBase* scene = AppSceneBase::main();
    engine::Vec2 sizeCanvas = scene ? scene->sizeCanvas : engine::Vec2{0, 0};
    // In landscape no top inset is applied, but the bottom one still is. Both are converted from
    // screen to canvas units.
    float top = Device::isLandscape() ? 0 : Common::ScreenToCanvasHeigt(sizeCanvas, Device::heightSystemTopBar());
    float bottom = Common::ScreenToCanvasHeigt(sizeCanvas, Device::heightSystemHomeBar());
    if (engine::GameObject* bar = objTopBar.get()) {
        auto* rt = RectTransform::Of(bar);
        rt->set_anchoredPosition({rt->anchoredPosition().x, topBarOffsetYNormal - top});
    }
    if (engine::GameObject* table = objTableViewTemplate.get()) {
        auto* rt = RectTransform::Of(table);
        // The top edge comes from the bar, not from the table's own recorded top: with the bar at
        // y 0, 160 high, and a top inset of 60, it is 0 - 160 - 60 = -220. The bottom edge rises
        // from its recorded place by the bottom inset.
        rt->set_offsetMax({tableOffsetMaxNormal.x, topBarOffsetYNormal - heightTobBarNormal - top});
        rt->set_offsetMin({tableOffsetMinNormal.x, tableOffsetMinNormal.y + bottom});
    }
}

void UIGridPicker::OnClickBtnBack() { pickerview::CloseView(this); }

void UIGridPicker::OnCellItemDidClick(UICellItemBase* item) {
    if (item) OnPick(item->index);
}

void UIGridPicker::OnPick(int index) {
    if (index < 0 || index >= static_cast<int>(listItem.size())) return;
    // The entry goes on by reference, so a handler that changes it changes listItem, and a pointer
    // to it lasts only as long as the list does.
    OnItemPicked(listItem[index]);
}

void UIGridPicker::VisitFields(engine::FieldVisitor& v) {
    UITableViewControllerBase::VisitFields(v);
    v("objTopBar", objTopBar);
    v("objTableViewTemplate", objTableViewTemplate);
    v("imageBg", imageBg);
    v("imageBar", imageBar);
    v("textTitle", textTitle);
    v("numRows", numRows);
    v("totalItem", totalItem);
    v("oneCellNum", oneCellNum);
}
