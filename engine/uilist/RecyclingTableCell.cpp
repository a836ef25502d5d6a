/*
 * Passes a click on a row's cell on to its table; a pooled or unplaced cell has row -1, so its
 * click is dropped.
 */
#include "engine/uilist/RecyclingTableCell.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/uilist/RecyclingTableView.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RecyclingTableCell);

void RecyclingTableCell::OnPointerClick(PointerEventData& e) {
    if (RecyclingTableView* t = table_.get(); t && row_ >= 0) t->NotifyCellClicked(this);
}

void RecyclingTableCell::VisitFields(FieldVisitor& v) { v("reuseIdentifier", reuseIdentifier); }

}  // namespace engine
