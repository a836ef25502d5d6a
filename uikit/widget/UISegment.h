/*
 * Keeps the row's items in listItem and makes the segment itself the receiver of their clicks, by
 * implementing ISegmentItemDelegate. A click therefore arrives at SegmentItemDidClick, and
 * ISegmentDelegate is the outward side, which passes both the segment and the item so that one
 * delegate can serve several segments.
 */
#pragma once
// A horizontal row of titled items, one selected; a click on an item selects
// it and tells the delegate.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "uikit/view/UIView.h"
#include "uikit/widget/SegmentItem.h"

// Declared ahead because the delegate interface names the class before its definition.
class UISegment;

class ISegmentDelegate {
public:
    virtual ~ISegmentDelegate() = default;
    virtual void SegmentDidClick(UISegment* seg, SegmentItem* item) = 0;
};

class UISegment : public UIView, public ISegmentItemDelegate {
    ENGINE_COMPONENT(UISegment)
public:
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<SegmentItem> segmentItem;
    int numRows = 0;
    int indexSelect = 0;
    engine::Color colorSel = engine::Color{1, 0, 0, 1};
    engine::Color colorUnSel = engine::Color::White();
    int itemFontSize = 24;
    int numInstancesCreated = 0;
    int oneCellNum = 0;
    int heightCell = 0;
    int totalItem = 0;
    int totalStringWidth = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<SegmentItem>> listItem;
    // A plain pointer, so nothing here tracks the delegate's lifetime: it must stay alive while it
    // is set.
    ISegmentDelegate* iDelegate = nullptr;

    void InitValue(int fontsize, engine::Color sel, engine::Color unSel);
    void AddItem(const ItemInfo& info);
    void Select(int idx, bool isClick);
    void UpdateList();
    void SegmentItemDidClick(SegmentItem* item) override;
    void ShowItemImageBg(bool isShow);
    SegmentItem* GetItem(int idx) const;
    int GetCount() const { return static_cast<int>(listItem.size()); }

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
