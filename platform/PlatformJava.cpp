/*
 * Makes static Java calls and turns an engine::JavaError into a log line; an exception of another
 * type still reaches the caller.
 */
#include "platform/PlatformJava.h"

#include "engine/core/Log.h"

namespace platformjava {

void Call(const char* family, const std::string& className, const std::string& method,
          const engine::JavaArgs& args) {
    try {
        engine::JavaClass::Static(className, method, args);
    } catch (const engine::JavaError& e) {
        engine::Log::Error(std::string(family) + ": " + className + "." + method + " failed: " + e.what());
    }
}

engine::JavaArgs Texts(std::initializer_list<std::string> texts) {
    engine::JavaArgs args;
    // The order is kept, as Java arguments are matched by position.
    for (auto& t : texts) args.push_back(engine::JavaArg::Text(t));
    return args;
}

}  // namespace platformjava
