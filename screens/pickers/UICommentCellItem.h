#pragma once
// One app store of the rating picker.
#include "screens/pickers/UIGridPickerItem.h"

class UICommentCellItem : public UIGridPickerItem {
    ENGINE_COMPONENT(UICommentCellItem)
};
