#pragma once
// One share target of the share picker.
#include "screens/pickers/UIGridPickerItem.h"

class UIShareCellItem : public UIGridPickerItem {
    ENGINE_COMPONENT(UIShareCellItem)
};
