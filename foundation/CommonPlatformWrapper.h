#pragma once
// Chooses the app-information bridge of the build: a new object on every
// call, so no state survives between questions.
#include <memory>

#include "foundation/CommonBasePlatformWrapper.h"

class CommonPlatformWrapper {
public:
    static std::unique_ptr<CommonBasePlatformWrapper> platform();
};
