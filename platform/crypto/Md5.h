#pragma once
// The MD5 digest (16 bytes), on OpenSSL's EVP interface. Only for comparing a typed text with a
// stored digest, never for protecting anything.
#include <cstdint>
#include <span>
#include <vector>

namespace platform::crypto {

std::vector<uint8_t> md5(std::span<const uint8_t> bytes);

}  // namespace platform::crypto
