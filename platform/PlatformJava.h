#pragma once
// One static call on a class of the maker's Java layer for the purchase,
// share, game-centre, speech and media bridges. The class is opened, called
// once and released, also when the call throws; a Java error is logged with
// the family's name and goes no further, so a bridge call never raises to the
// screen that made it.
#include <string>

#include "engine/platform/JavaBridge.h"

namespace platformjava {

void Call(const char* family, const std::string& className, const std::string& method,
          const engine::JavaArgs& args = {});

// Text arguments only, the common case.
engine::JavaArgs Texts(std::initializer_list<std::string> texts);

}  // namespace platformjava
