#pragma once
// A row of page dots, one selected.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "uikit/view/UIView.h"
#include "uikit/widget/UIDot.h"

class UIScrollViewDot : public UIView {
    ENGINE_COMPONENT(UIScrollViewDot)
public:
    engine::Ref<UIDot> uiDotPrefab;
    std::vector<engine::Ref<UIDot>> listItem;
    int indexSel = -1;

    // Once: no selection, no dots, the dot template loaded.
    void Init();
    // `total` fresh dots, the first one selected.
    void SetTotal(int total);
    void ClearAllItem();
    void AddItem();
    void UpdateItem(int sel);
    void UpdateDotImage(const std::string&, const std::string&) {}
    int count() const { return static_cast<int>(listItem.size()); }

    void Awake() override { Init(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool inited_ = false;
};
