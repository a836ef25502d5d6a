/*
 * Has each non-null layer load its own fileJson; a failed load still counts.
 */
#include "foundation/ConfigBase.h"

void ConfigBase::Load() {
    countLoad = 0;
    for (auto& item : listItem) {
        if (!item) continue;
        item->Load(item->fileJson);
        OnFinish();
    }
}
