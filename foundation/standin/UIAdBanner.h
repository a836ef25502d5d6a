#pragma once
// The house-ad banner. Until it lands it is a bare view whose close gives
// back the reserved banner height: it reports a banner of 0 x 0 to the ad
// controller, as the banner does before its hosts destroy it.
#include "platform/ads/AdKitCommon.h"
#include "uikit/view/UIView.h"

class UIAdBanner : public UIView {
    ENGINE_COMPONENT(UIAdBanner)
public:
    int closeCount = 0;
    void OnClickBtnClose() {
        ++closeCount;
        AdKitCommon::main().AdBannerDidReceiveAd("0:0");
    }
};
