#pragma once
// One pay method of the pay grid: its icon above its title. A click on it
// does nothing.
#include "screens/pickers/UIGridPickerItem.h"

class PayCellItem : public UIGridPickerItem {
    ENGINE_COMPONENT(PayCellItem)
public:
    // Hides (true) or shows the item's content.
    void Hide(bool isHide) { ShowContent(!isHide); }
    void OnItemClick() {}
};
