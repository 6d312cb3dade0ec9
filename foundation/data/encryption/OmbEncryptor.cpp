#include "foundation/data/encryption/OmbEncryptor.h"

#include <stdexcept>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "platform/crypto/Base64.h"

namespace ombrix::data {

namespace {

// AES-256 wants 32 key bytes, and the key is an ASCII text of one byte a character.
constexpr size_t KeyLength = 32;

std::invalid_argument keyError(const std::string& message) {
    return std::invalid_argument(message + " (Parameter 'key')");
}

// Counts characters, not bytes, as the key's rule is written for characters.
size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

OmbEncryptor::OmbEncryptor(std::string_view key) {
    if (key.empty()) throw keyError("Invalid key: Key cannot be null or empty.");
    if (characterCount(key) != KeyLength) throw keyError("Invalid key: Key length must be 32.");
    _key.assign(key.begin(), key.end());
}

std::string OmbEncryptor::EncryptString(std::string_view plainInput) const {
    if (plainInput.empty()) return {};
    return platform::crypto::base64Encode(encipherText(_key, plainInput));
}

std::string OmbEncryptor::DecryptString(std::string_view cipherText) const {
    if (cipherText.empty()) return {};
    return decipherText(_key, cipherText);
}

}  // namespace ombrix::data
