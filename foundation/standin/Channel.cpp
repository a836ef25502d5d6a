/*
 * Gives the same fixed channel name on every call.
 */
#include "foundation/standin/Channel.h"

std::string CurrentChannel() { return "xiaomi"; }
