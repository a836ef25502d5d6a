#pragma once
// Log text for addresses and bodies that may carry credentials: the values of
// query keys and JSON fields that hold a secret, a token or a signature are
// replaced by "***".
#include <string>

namespace HttpLog {

// "https://h/p?sign=abc&t=1" -> "https://h/p?sign=***&t=1".
std::string RedactUrl(const std::string& url);
// True when a query or header name holds a secret ("sign", "token",
// "access_token", "tok", "client_secret", "secret", "authorization", ...).
bool IsSecretName(const std::string& name);
// A reply or body for the log: a JSON text with the values of secret-named
// members (at any depth) replaced by "***"; any other text only by its length,
// since nothing tells what it carries.
std::string RedactBody(const std::string& body);

}  // namespace HttpLog
