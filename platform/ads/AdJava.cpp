/*
 * Makes the static Java call and turns an engine::JavaError into a log entry; exceptions of other
 * types still reach the caller.
 */
#include "platform/ads/AdJava.h"

#include "engine/core/Log.h"

namespace adjava {

void Call(const std::string& className, const std::string& method, const engine::JavaArgs& args) {
    try {
        engine::JavaClass::Static(className, method, args);
    } catch (const engine::JavaError& e) {
        engine::Log::Error("ads: " + className + "." + method + " failed: " + e.what());
    }
}

}  // namespace adjava
