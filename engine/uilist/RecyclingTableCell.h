#pragma once
// A row of a recycling table view. Cells with the same reuse identifier are
// interchangeable: one that scrolls out is deactivated and handed back by
// RecyclingTableView::DequeueReusableCell for another row.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RecyclingTableView;

class RecyclingTableCell : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(RecyclingTableCell)
public:
    std::string reuseIdentifier;

    // The row shown (-1 while pooled or not yet placed) and the table.
    int row() const { return row_; }
    RecyclingTableView* tableView() const { return table_.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class RecyclingTableView;
    int row_ = -1;
    Ref<RecyclingTableView> table_;
};

}  // namespace engine
