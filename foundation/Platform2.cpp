/*
 * Asks the configuration anew on each call and keeps no copy.
 */
#include "foundation/Platform2.h"

#include "foundation/Config.h"

std::string Platform2::channel() { return Config::main().channel(); }
