#pragma once
// One item view of a list row; the list gives its size and index.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ItemInfo.h"
#include "uikit/view/UIView.h"

class UICellItemBase : public UIView {
    ENGINE_COMPONENT(UICellItemBase)
public:
    using OnUICellItemClickDelegate = std::function<void(UICellItemBase*)>;

    UICellItemBase();

    engine::Ref<engine::GameObject> objContent;
    float width = 0, height = 0;
    int totalItem = 0;
    int tagValue = 0;
    bool isItemLock = false;
    OnUICellItemClickDelegate callbackClick;

    virtual float GetCellHeight() { return 0; }
    // `list` is the list's data; the item shows the entry at its index.
    virtual void UpdateItem(const std::vector<ItemInfo>& list);
    virtual bool IsLock() { return false; }

    void ShowContent(bool isShow);
    void OnItemClick();

    void VisitFields(engine::FieldVisitor& v) override;
};
