/*
 * Sends page loads and callback names to the native web view through a bridge kept by each
 * HtmlWebView. The Android bridge opens its Java class before the first call and reuses it. Java
 * errors are caught and logged here, so callers get no failure result from Load or SetObjectInfo.
 */
#include "platform/media/HtmlWebView.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "foundation/Platform2.h"

using engine::JavaArg;
using engine::Log;

namespace Vantor::Html::HtmlWebView {

// Defined here because the header only forward-declares JavaClass, and unique_ptr needs the full
// type to destroy it.
AndroidWrapper::AndroidWrapper() = default;
AndroidWrapper::~AndroidWrapper() = default;

bool AndroidWrapper::Init() {
    if (javaClass) return true;
    try {
        // If the constructor throws, javaClass stays null, which is what makes the next call try
        // again.
        javaClass = std::make_unique<engine::JavaClass>(kClass);
        return true;
    } catch (const engine::JavaError& e) {
        Log::Error(std::string("HtmlWebView: cannot open ") + kClass + ": " + e.what());
        return false;
    }
}

void AndroidWrapper::Load(const std::string& url) {
    if (!Init()) return;
    try {
        javaClass->CallStatic("Load", {JavaArg::Text(url)});
    } catch (const engine::JavaError& e) {
        Log::Error(std::string("HtmlWebView: Load failed: ") + e.what());
    }
}

void AndroidWrapper::SetObjectInfo(const std::string& name, const std::string& methodFinish,
                                   const std::string& methodFail) {
    if (!Init()) return;
    try {
        javaClass->CallStatic("SetObjectInfo",
                              {JavaArg::Text(name), JavaArg::Text(methodFinish), JavaArg::Text(methodFail)});
    } catch (const engine::JavaError& e) {
        Log::Error(std::string("HtmlWebView: SetObjectInfo failed: ") + e.what());
    }
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

BasePlatformWrapper* HtmlWebView::platform() {
    // Caching matters: PlatformWrapper::platform() makes a new bridge each time, which would have
    // to open the Java class again.
    if (!platform_) platform_ = PlatformWrapper::platform();
    return platform_.get();
}

void HtmlWebView::Load(const std::string& url) { platform()->Load(url); }

void HtmlWebView::SetObjectInfo(const std::string& name, const std::string& methodFinish,
                                const std::string& methodFail) {
    platform()->SetObjectInfo(name, methodFinish, methodFail);
}

}  // namespace Vantor::Html::HtmlWebView
