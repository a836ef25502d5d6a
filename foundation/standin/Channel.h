#pragma once
// The sales channel of the build. Until the configuration files are read this
// is the default channel of the channel file.
#include <string>

std::string CurrentChannel();
