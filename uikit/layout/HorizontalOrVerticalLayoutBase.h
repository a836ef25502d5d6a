#pragma once
// The row and column algorithm: places the counted children of the element
// (inactive ones only with enableHide, ignored ones never) in `row` rows and
// `col` columns, sized by the group when it controls a side and spread when
// it force-expands. A child's offset sums the sizes of the children that come
// before it in display order, so children of unequal sizes never overlap.
#include <vector>

#include "uikit/layout/LayOutBase.h"

class HorizontalOrVerticalLayoutBase : public LayOutBase {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutBase)
public:
    std::vector<engine::Ref<engine::GameObject>> listItem;
    bool childControlHeight = false, childControlWidth = false;
    bool childForceExpandHeight = false, childForceExpandWidth = false;
    bool childScaleHeight = false, childScaleWidth = false;
    int row = 1, col = 1;

    void LayOut() override;
    void GetTotalItem();
    float GetWidthItem(engine::GameObject* obj) const;
    float GetHeightItem(engine::GameObject* obj) const;
    // Sizes of the listed children 0 to `end` plus the spacing around them
    // (all children with `end` negative).
    float GetWidthTotalItem(int end) const;
    float GetHeightTotalItem(int end) const;
    engine::Vec2 GetItemPostion(engine::GameObject* obj, int r, int c);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Display row and column of the listed child i.
    int RowOf(int i) const;
    int ColOf(int i) const;
};
