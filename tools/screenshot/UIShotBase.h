#pragma once
// The base of the capture pages' views: the capture target they draw for,
// when one was handed to them.
#include <optional>

#include "tools/screenshot/ScreenShotInfo.h"
#include "uikit/view/UIView.h"

class UIShotBase : public UIView {
    ENGINE_COMPONENT(UIShotBase)
public:
    std::optional<ScreenShotInfo> deviceInfo;
};
