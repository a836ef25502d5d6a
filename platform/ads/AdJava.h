#pragma once
// One static call on a class of the Java ad layer. The class is opened, called
// once and released, also when the call throws; a Java error is logged and
// goes no further, so an ad request never raises to the screen that made it.
#include <string>

#include "engine/platform/JavaBridge.h"

namespace adjava {

inline constexpr const char* kPackage = "com.vantor.common.";

void Call(const std::string& className, const std::string& method, const engine::JavaArgs& args = {});

}  // namespace adjava
