/*
 * Hashes the whole input in one call into a buffer sized for OpenSSL's largest digest, then cuts
 * it to the reported length.
 */
#include "platform/crypto/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace platform::crypto {

std::vector<uint8_t> md5(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    digest.resize(length);
    return digest;
}

}  // namespace platform::crypto
