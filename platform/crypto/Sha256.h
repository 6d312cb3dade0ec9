#pragma once
// The SHA-256 digest, on OpenSSL's EVP interface: how a downloaded bundle is told apart from a
// damaged or altered one before it enters the cache.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::crypto {

// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::span<const uint8_t> bytes);
std::string sha256Hex(std::string_view bytes);

}  // namespace platform::crypto
