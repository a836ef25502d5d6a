/*
 * Supplies the payment methods to the shared grid picker and adapts its rows to PayCell. BuildList
 * provides the entries, while GetCellForRowInTableView lets the base make or reuse a row and then
 * numbers, hides and fills its items.
 */
#include "screens/shop/UIPay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/Language.h"
#include "foundation/PrefabCache.h"
#include "screens/shop/PayCell.h"
#include "screens/shop/PayCellItem.h"

ENGINE_REGISTER_COMPONENT(UIPay);

void UIPay::Awake() {
    UIGridPicker::Awake();
    // Set after the base Awake, so this template is the one that stands.
    cellPrefab = PrefabCache::main().Load(kCellPrefab);
}

void UIPay::BuildList() {
    struct Method {
        const char* source;
        const char* key;
        const char* pic;
    };
    for (const Method& m : {Method{"weixin", "STR_PAY_WEIXIN", "AppCommon/UI/Pay/pay_icon_weixin"},
                            Method{"qq", "STR_PAY_QQ", "AppCommon/UI/Pay/pay_icon_qq"}}) {
        ItemInfo info;
        info.source = m.source;
        info.title = Language::main().GetString(m.key);
        info.pic = m.pic;
        listItem.push_back(info);
    }
}

void UIPay::OnClickBtnBack() { engine::Destroy(gameObject()); }

engine::RecyclingTableCell* UIPay::GetCellForRowInTableView(engine::RecyclingTableView* table, int row) {
    // The base raises this counter when it makes a row, so comparing it afterwards tells a new row
    // from a reused one.
    int made = numInstancesCreated;
    auto* cell = dynamic_cast<PayCell*>(UIGridPicker::GetCellForRowInTableView(table, row));
    if (!cell) return nullptr;
    if (numInstancesCreated != made) {
        cell->gameObject()->set_name("PayCell" + std::to_string(numInstancesCreated));
        // A new row needs its items entered by position once; a reused row already has them in
        // dicItems.
        for (int i = 0; i < static_cast<int>(cell->listItem.size()); ++i)
            if (auto* item = dynamic_cast<PayCellItem*>(cell->listItem[i].get())) cell->dicItems[i] = item;
    }
    // Entries left from this row on: two methods at four per row give 2 for row 0, so two items
    // stay hidden. The clamp keeps the count between 0 and a full row.
    int left = totalItem - row * oneCellNum;
    cell->SetRowNumber(row, oneCellNum, std::clamp(left, 0, oneCellNum));
    cell->UpdateItem(listItem);
    return cell;
}
