/*
 * Shows an item's title in its selected or unselected colour and passes clicks on to the delegate,
 * if one is set.
 */
#include "uikit/widget/SegmentItem.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(SegmentItem);

SegmentItem::SegmentItem() { RegisterMethod("OnClick", [this] { OnClick(); }); }

// The colour goes back to unselected, so SetSelect(true) must come after this call, not before it.
void SegmentItem::UpdateInfo(const ItemInfo& info) {
    infoItem = info;
    if (auto* t = textTitle.get()) {
        t->color = colorUnSel;
        t->text = info.title;
    }
}

void SegmentItem::SetSelect(bool isSel) {
    if (auto* t = textTitle.get()) t->color = isSel ? colorSel : colorUnSel;
}

void SegmentItem::OnClick() {
    if (iDelegate) iDelegate->SegmentItemDidClick(this);
}

// Independent of SetSelect, which changes only the title's colour.
void SegmentItem::ShowImageBg(bool isShow) {
    if (auto* i = imageSel.get()) i->gameObject()->SetActive(isShow);
}

void SegmentItem::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageSel", imageSel);
    v("textTitle", textTitle);
    v("colorSel", colorSel);
    v("colorUnSel", colorUnSel);
}
