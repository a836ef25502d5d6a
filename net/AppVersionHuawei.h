#pragma once
// Huawei: the AppGallery API's published version (failures give "0.0.0").
#include "net/AppVersionBase.h"

class AppVersionHuawei : public AppVersionBase {
public:
    static std::shared_ptr<AppVersionHuawei> main();
    void StartParseVersion() override;
};
