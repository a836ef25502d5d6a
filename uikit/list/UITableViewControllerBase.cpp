#include "uikit/list/UITableViewControllerBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/PrefabCache.h"
#include "uikit/list/UICellBase.h"
#include "uikit/list/UICellItemBase.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UITableViewControllerBase);

void UITableViewControllerBase::Awake() {
    UIView::Awake();
    cellPrefab = PrefabCache::main().Load(kCellPath);
    if (!cellPrefab) Log::Warning("UITableViewControllerBase: no row template");
    heightCell = 512;
}

void UITableViewControllerBase::UpdateTable(bool isReload, bool isAuto) {
    float w = frame().width;
    if (w <= 0) return;
    if (isAuto && heightCell > 0) {
        oneCellNum = static_cast<int>(w / heightCell);
        if (static_cast<int>(w) % heightCell != 0) ++oneCellNum;
        heightCell = static_cast<int>(w / oneCellNum);
    }
    totalItem = static_cast<int>(listItem.size());
    Log::Debug(Log::Cat("uiplace total:", totalItem, " oneCellNum=", oneCellNum, " heightCell=", heightCell,
                        " width=", w));
    if (oneCellNum <= 0 || heightCell <= 0)
        numRows = 0;
    else
        numRows = totalItem / oneCellNum + (totalItem % oneCellNum != 0 ? 1 : 0);
    engine::RecyclingTableView* table = tableView.get();
    if (!table) return;
    table->set_dataSource(this);
    if (isReload) table->ReloadData();
}

engine::RecyclingTableCell* UITableViewControllerBase::GetCellForRowInTableView(engine::RecyclingTableView* table,
                                                                             int row) {
    const std::string reuse = "UICellBase";
    auto* cell = static_cast<UICellBase*>(table->DequeueReusableCell(reuse));
    if (!cell) {
        if (!cellPrefab) return nullptr;
        engine::GameObject* go = cellPrefab->Instantiate(nullptr);
        cell = go ? go->GetComponent<UICellBase>() : nullptr;
        if (!cell) {
            if (go) engine::Destroy(go);
            return nullptr;
        }
        cell->reuseIdentifier = reuse;
        ++numInstancesCreated;
        go->set_name("UICellBase" + std::to_string(numInstancesCreated));
        float tableW = engine::RectTransform::Of(table->gameObject())->size().x;
        for (int i = 0; i < oneCellNum && cellItemPrefab; ++i) {
            engine::GameObject* itemGo = cellItemPrefab->Instantiate(go);
            auto* item = itemGo ? itemGo->GetComponent<UICellItemBase>() : nullptr;
            if (!item) {
                if (itemGo) engine::Destroy(itemGo);
                continue;
            }
            item->width = (tableW - kItemSpace * (oneCellNum - 1)) / oneCellNum;
            item->height = static_cast<float>(heightCell);
            auto* rt = engine::RectTransform::Of(itemGo);
            rt->set_anchorMin({0, 0.5f});
            rt->set_anchorMax({0, 0.5f});
            rt->set_pivot({0, 0.5f});
            rt->set_sizeDelta({item->width, item->height});
            rt->set_anchoredPosition({i * (item->width + kItemSpace), 0});
            item->index = i + row * oneCellNum;
            item->totalItem = totalItem;
            item->callbackClick = [this](UICellItemBase* it) { OnCellItemDidClick(it); };
            cell->AddItem(item);
        }
    }
    cell->totalItem = totalItem;
    cell->rowIndex = row;
    cell->oneCellNum = oneCellNum;
    cell->UpdateItem(listItem);
    return cell;
}

void UITableViewControllerBase::TableViewCellClicked(engine::RecyclingTableView* table, int row) {
    Log::Debug("TableViewCellOnClik1111");
}

void UITableViewControllerBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("tableView", tableView);
    v("heightCell", heightCell);
}
