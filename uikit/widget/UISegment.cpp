/*
 * Builds a row of text items from a template item and keeps one of them selected. InitValue sets
 * the look, AddItem makes the items one by one, and UpdateList then selects the first. Items
 * report clicks to this object, which moves the selection and tells its own delegate.
 */
#include "uikit/widget/UISegment.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"

ENGINE_REGISTER_COMPONENT(UISegment);

void UISegment::Awake() {
    oneCellNum = 1;
    heightCell = 128;
    if (!scrollRect.get()) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
}

// Only stores the values; AddItem copies them into each item, so call this first. Items already
// made do not change.
void UISegment::InitValue(int fontsize, engine::Color sel, engine::Color unSel) {
    itemFontSize = fontsize;
    colorSel = sel;
    colorUnSel = unSel;
}

void UISegment::AddItem(const ItemInfo& info) {
    // The width sum starts afresh with the first item of an empty list.
    if (listItem.empty()) totalStringWidth = 0;
    if (!scrollRect.get()) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    SegmentItem* tpl = segmentItem.get();
    engine::GameObject* holder = objContent.get() ? objContent.get() : gameObject();
    SegmentItem* item = tpl ? engine::Instantiate(tpl, holder) : nullptr;
    if (!item) return;
    item->iDelegate = this;
    // Taken before the push, so the first item gets 0.
    item->index = GetCount();
    listItem.push_back(item);
    item->gameObject()->SetActive(true);
    item->colorSel = colorSel;
    item->colorUnSel = colorUnSel;
    if (auto* t = item->textTitle.get()) t->fontSize = itemFontSize;
    item->UpdateInfo(info);
    // Each item is as wide as its title in Arial, with no padding; titles 60 and 80 wide make
    // totalStringWidth 140.
    int w = Common::GetStringLength(info.title, "Arial", itemFontSize);
    totalStringWidth += w;
    float h = engine::RectTransform::Of(holder)->size().y;
    engine::RectTransform::Of(item->gameObject())->set_sizeDelta({static_cast<float>(w), h});
    item->gameObject()->set_localScale({1, 1, 1});
    totalItem = GetCount();
}

// An index that no item has deselects them all. isClick also runs the chosen item's OnClick, as if
// it had been pressed.
void UISegment::Select(int idx, bool isClick) {
    indexSelect = idx;
    for (auto& r : listItem) {
        SegmentItem* it = r.get();
        if (!it) continue;
        bool sel = it->index == idx;
        it->SetSelect(sel);
        if (sel && isClick) it->OnClick();
    }
}

void UISegment::UpdateList() {
    Select(0, true);
    numRows = totalItem;
}

void UISegment::SegmentItemDidClick(SegmentItem* item) {
    if (!item) return;
    // Passes false because the click has already happened; true would run the item's OnClick
    // again. Selecting first means the delegate sees the new indexSelect.
    Select(item->index, false);
    if (iDelegate) iDelegate->SegmentDidClick(this, item);
}

void UISegment::ShowItemImageBg(bool isShow) {
    for (auto& r : listItem)
        if (SegmentItem* it = r.get()) it->ShowImageBg(isShow);
}

// Compares the items' own index, not their place in the list, and gives null when none matches.
SegmentItem* UISegment::GetItem(int idx) const {
    for (auto& r : listItem)
        if (SegmentItem* it = r.get(); it && it->index == idx) return it;
    return nullptr;
}

void UISegment::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("objContent", objContent);
    v("segmentItem", segmentItem);
    v("numRows", numRows);
    v("indexSelect", indexSelect);
    v("colorSel", colorSel);
    v("colorUnSel", colorUnSel);
    v("itemFontSize", itemFontSize);
    v("totalItem", totalItem);
    v("totalStringWidth", totalStringWidth);
    v("scrollRect", scrollRect);
}
