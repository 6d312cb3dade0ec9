#pragma once
// The SHA-256 digest, on OpenSSL's EVP interface: how a downloaded bundle is told apart from a
// damaged or altered one before it enters the cache; and its keyed form.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::crypto {

// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::span<const uint8_t> bytes);
std::string sha256Hex(std::string_view bytes);
// The keyed digest HMAC-SHA-256 of the message, as 64 lower-case hexadecimal digits: how a
// signed record (a store receipt) is told apart from one written by someone without the key.
std::string hmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace platform::crypto
