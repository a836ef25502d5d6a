#pragma once
#include <string>

#include "engine/net/Md5.h"

// Names the HTTP cache files: 32 lower-case hex digits of the MD5 of a text.
class MD5VantorSDK {
public:
    static std::string GetMD5(const std::string& msg) { return engine::Md5Hex(msg); }
};
