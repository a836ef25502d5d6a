#pragma once
// The payment bridge: hands a payment provider's ids and one payment's
// description to the Java layer (com.vantor.common.pay). No screen calls it;
// the Java layer defines no reply. `main` keeps the bridge object it took.
#include <memory>
#include <string>

namespace Vantor::Pay {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Init(const std::string& source, const std::string& appId, const std::string& appKey) {}
    virtual void PayInfo(const std::string& title, const std::string& pic) {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.pay";
    void Init(const std::string& source, const std::string& appId, const std::string& appKey) override;
    void PayInfo(const std::string& title, const std::string& pic) override;
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

class Pay {
public:
    static Pay& main();
    static void ResetMain();

    std::unique_ptr<BasePlatformWrapper> platformWrapper;

    // Takes a new bridge object.
    void InitValue();
    void Init(const std::string& source, const std::string& appId, const std::string& appKey);
    void PayInfo(const std::string& title, const std::string& pic);
};

}  // namespace Vantor::Pay
