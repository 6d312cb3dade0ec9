/*
 * Computes the plain and the keyed digest in one call each, into a stack buffer that the shared
 * hex helper spells out. The text overload only views its characters as bytes and goes through the
 * byte overload, so the same bytes give the same digest either way. A failure in OpenSSL throws
 * before anything is spelled out.
 */
#include "platform/crypto/Sha256.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform::crypto {

namespace {

std::string hex(const uint8_t* digest, unsigned int length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, and both halves even when zero: 0x0f becomes "0f".
        text.push_back(digits[digest[i] >> 4]);
        text.push_back(digits[digest[i] & 0x0f]);
    }
    return text;
}

}  // namespace

std::string sha256Hex(std::span<const uint8_t> bytes) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 digest failed");
    return hex(digest.data(), length);
}

std::string hmacSha256Hex(std::string_view key, std::string_view message) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length))
        throw std::runtime_error("HMAC-SHA-256 failed");
    return hex(digest.data(), length);
}

std::string sha256Hex(std::string_view bytes) {
    return sha256Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace platform::crypto
