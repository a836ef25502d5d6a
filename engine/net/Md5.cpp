/*
 * Hashes the text in one OpenSSL call, then writes each byte as two digits, high half first: byte
 * 0x3f becomes "3f".
 */
#include "engine/net/Md5.h"

#include <openssl/evp.h>

namespace engine {

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace engine
