/*
 * Shows the language choices as a small table inside a popup and turns a tap into the running and
 * stored language. Awake gives the list a link back to the popup, and Start then fills the list
 * with entries, counts and a row template before the table is refreshed. Each row copies its
 * entry's tag into tagValue when it is filled, and a tap travels from the list through picker to
 * the popup, which reads that tagValue. Language, Preferences and callbackClose are all served
 * before the popup closes.
 */
#include "screens/settings/UILanguage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AppString.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/PrefabCache.h"
#include "screens/settings/UISettingCellItem.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UILanguageList);
ENGINE_REGISTER_COMPONENT(UILanguage);
ENGINE_REGISTER_COMPONENT(UILanguageCellItem);

void UILanguageList::OnCellItemDidClick(UICellItemBase* item) {
    // The list makes no decision itself; when picker resolves to null the tap is dropped.
    if (UILanguage* p = picker.get()) p->OnCellItemDidClick(item);
}

void UILanguageList::VisitFields(engine::FieldVisitor& v) {
    UITableViewControllerBase::VisitFields(v);
    v("picker", picker);
}

UILanguage::UILanguage() { RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); }); }

std::vector<ItemInfo> UILanguage::Languages() {
    std::vector<ItemInfo> list(2);
    list[0].title = "中文";
    list[0].tag = kChinese;
    list[1].title = "English";
    list[1].tag = kEnglish;
    // The index is the entry's position, 0 for Chinese and 1 for English, and stays separate from
    // the tags 6 and 10 that name the language.
    for (size_t i = 0; i < list.size(); ++i) list[i].index = static_cast<int>(i);
    return list;
}

void UILanguage::Awake() {
    UIViewPop::Awake();
    if (UILanguageList* list = tableList.get()) list->picker = this;
}

void UILanguage::Start() {
    UIViewPop::Start();
    // The list has woken by now (children wake after their parent), so its
    // defaults are in place to be overridden.
    if (UILanguageList* list = tableList.get()) {
        list->heightCell = kHeightCell;
        list->cellItemPrefab = PrefabCache::main().Load(kItemPath);
        if (!list->cellItemPrefab) engine::Log::Error(std::string("UILanguage no row item template at ") + kItemPath);
        list->listItem = Languages();
        list->oneCellNum = 1;
        // With one item per row, the item count and the row count are the same number, here 2.
        list->totalItem = list->numRows = static_cast<int>(list->listItem.size());
        if (auto* table = list->tableView.get()) table->set_dataSource(list);
    }
    LayOut();
    // The refresh comes last because it needs the entries, counts and data source set above.
    if (UILanguageList* list = tableList.get()) list->UpdateTable(true, false);
}

void UILanguage::Update() {
    // Once closing has begun, a further Back press is ignored, so Close is not started twice from
    // here.
    if (engine::Input::backPressed() && !isClosing()) OnClickBtnBack();
    if (Device::isDeviceDidRotation()) LayOut();
}

void UILanguage::LayOut() {
    UIViewPop::LayOut();
    AppSceneBase* root = AppSceneBase::main();
    if (UIImage* bg = imageBg.get(); bg && root) {
        auto* rt = engine::RectTransform::Of(bg->gameObject());
        engine::Rect rc = rt->rect();
        if (rc.width > 0 && rc.height > 0) {
            // The larger ratio makes the picture cover the canvas on both axes. A 1000 by 1000
            // picture on a 1080 by 1920 canvas gets 1.92, so it fills the height and overhangs at
            // the sides. The size check above keeps the divisions away from zero.
            float s = std::max(root->sizeCanvas.x / rc.width, root->sizeCanvas.y / rc.height);
            bg->gameObject()->set_localScale({s, s, 1});
            rt->set_anchoredPosition({0, 0});
        }
    }
    if (engine::GameObject* content = objContent.get()) {
        engine::Rect f = frame();
        // The content is a square sized from the shorter side: a 1000 by 2000 frame gives 800 by
        // 800.
        float side = kContentScale * std::min(f.width, f.height);
        engine::RectTransform::Of(content)->set_sizeDelta({side, side});
    }
}

void UILanguage::OnCellItemDidClick(UICellItemBase* item) {
    // A tap during closing is ignored, so one showing of the picker cannot store a second pick.
    if (!item || isClosing()) return;
    int lan = item->tagValue;
    engine::Log::Debug("UILanguage pick " + std::to_string(lan));
    Language::main().SetLanguage(lan, true);
    engine::Preferences::SetInt(AppString::STR_KEY_LANGUAGE, lan);
    engine::Preferences::Save();
    // By now the pick is applied and saved, so the callback can already read it from Preferences.
    if (callbackClose) callbackClose(this);
    Close();
}

void UILanguage::VisitFields(engine::FieldVisitor& v) {
    UIViewPop::VisitFields(v);
    v("imageBoard", imageBoard);
    v("imageBg", imageBg);
    v("objContent", objContent);
    v("tableList", tableList);
}

void UILanguageCellItem::UpdateItem(const std::vector<ItemInfo>& list) {
    // An index outside the list leaves the row's title, tag and picture as they were.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[index];
    if (UIText* t = textTitle.get()) t->set_text(info.title);
    tagValue = info.tag;
    const auto& keys = UISettingCellItem::strImageBg;
    // The remainder keeps the key index in range: rows 0 and 1 take the first two keys, and a row
    // 3 would return to the first.
    if (UIImage* bg = imageBg.get()) bg->UpdateImageByKey(keys[index % keys.size()]);
    LayOut();
}

void UILanguageCellItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("textTitle", textTitle);
    v("imageBg", imageBg);
}
