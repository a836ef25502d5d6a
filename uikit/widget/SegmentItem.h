/*
 * The receiver of clicks implements ISegmentItemDelegate and sets itself as iDelegate, then
 * identifies the clicked item by the pointer it is handed.
 */
#pragma once
// One titled item of a segment row; its button tells the row it was clicked.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ItemInfo.h"
#include "uikit/view/UIView.h"

class SegmentItem;

class ISegmentItemDelegate {
public:
    virtual ~ISegmentItemDelegate() = default;
    virtual void SegmentItemDidClick(SegmentItem* item) = 0;
};

class SegmentItem : public UIView {
    ENGINE_COMPONENT(SegmentItem)
public:
    SegmentItem();

    engine::Ref<engine::Image> imageSel;
    engine::Ref<engine::Text> textTitle;
    engine::Color colorSel = engine::Color{1, 0, 0, 1};
    engine::Color colorUnSel = engine::Color::White();
    ItemInfo infoItem;
    // Not owned: the receiver must outlive the item or reset this to null. While null, clicks do
    // nothing.
    ISegmentItemDelegate* iDelegate = nullptr;

    void UpdateInfo(const ItemInfo& info);
    void SetSelect(bool isSel);
    void OnClick();
    void ShowImageBg(bool isShow);

    void VisitFields(engine::FieldVisitor& v) override;
};
