#pragma once
// The pay-method grid: the configured payment services, four to a row, with
// their icons. Nothing in the app opens it; Back or its back button destroys
// it. Its bar and grid keep clear of the system bars in portrait.
#include "screens/pickers/UIGridPicker.h"

class UIPay : public UIGridPicker {
    ENGINE_COMPONENT(UIPay)
public:
    static constexpr const char* kCellPrefab = "Prefab/Pay/PayCell";
    static constexpr const char* kItemPrefab = "Prefab/Pay/PayCellItem";

    void Awake() override;
    void OnClickBtnBack() override;
    engine::RecyclingTableCell* GetCellForRowInTableView(engine::RecyclingTableView* table, int row) override;

protected:
    const char* ItemTemplate() const override { return kItemPrefab; }
    const char* TitleKey() const override { return "STR_UIPAY_TITLE"; }
    void BuildList() override;
    bool InsetBySystemBars() const override { return true; }
};
