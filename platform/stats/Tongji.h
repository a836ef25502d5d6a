#pragma once
// Statistics start-up. The launch chain calls Init after store review. The
// statistics service is silent in the Android build: the bridge's Init does
// nothing.
#include <memory>
#include <string>

namespace Vantor::Tongji {

class TongjiBasePlatformWrapper {
public:
    virtual ~TongjiBasePlatformWrapper() = default;
    virtual void Init(const std::string& appKey) {}
};

class TongjiAndroidWrapper : public TongjiBasePlatformWrapper {
public:
    void Init(const std::string& appKey) override {}
};

class TongjiPlatformWrapper {
public:
    static std::unique_ptr<TongjiBasePlatformWrapper> platform();
};

}  // namespace Vantor::Tongji

class Tongji {
public:
    // With the configured statistics key ("APPTONGJI_ID").
    static void Init();
    static void Init(const std::string& appKey);
};

namespace Vantor::Tongji {
using ::Tongji;
}
