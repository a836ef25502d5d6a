#pragma once
#include <string>
#include <string_view>

namespace engine {

// MD5 (RFC 1321) of the bytes of `text` (UTF-8 as it is), as 32 lower-case
// hexadecimal digits.
std::string Md5Hex(std::string_view text);

}  // namespace engine
