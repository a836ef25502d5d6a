#pragma once
// The icon-set converter. Until it lands, the screenshot tool's convert
// button only logs.
#include "engine/core/Log.h"

class ImageConvert {
public:
    static ImageConvert& main() {
        static ImageConvert instance;
        return instance;
    }
    void OnConvertIcon() {
        ++convertRequests;
        engine::Log::Debug("ImageConvert OnConvertIcon: the icon-set converter is not built yet");
    }
    int convertRequests = 0;
};
