#pragma once
// The native web view bridge. Unlike the other bridges, the Android one
// opens its Java class (com.vantor.common.HtmlWebView) on first use and keeps
// the handle for its own life; a class that cannot be opened is logged and
// tried again on the next call. The web view keeps its bridge object, made on
// first use. The Java layer reports a finished or failed load to the two
// methods named by SetObjectInfo (the scene root offers OnWebViewDidFinish and
// OnWebViewDidFail).
#include <memory>
#include <string>

namespace engine {
class JavaClass;
}

namespace Vantor::Html::HtmlWebView {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void Load(const std::string& url) {}
    virtual void SetObjectInfo(const std::string& name, const std::string& methodFinish,
                               const std::string& methodFail) {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.HtmlWebView";
    AndroidWrapper();
    ~AndroidWrapper() override;
    void Load(const std::string& url) override;
    void SetObjectInfo(const std::string& name, const std::string& methodFinish,
                       const std::string& methodFail) override;

    std::unique_ptr<engine::JavaClass> javaClass;

private:
    // Opens the class when it is not open yet; false when it cannot be.
    bool Init();
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

class HtmlWebView {
public:
    void Load(const std::string& url);
    void SetObjectInfo(const std::string& name, const std::string& methodFinish, const std::string& methodFail);

    BasePlatformWrapper* platform();

private:
    std::unique_ptr<BasePlatformWrapper> platform_;
};

}  // namespace Vantor::Html::HtmlWebView
