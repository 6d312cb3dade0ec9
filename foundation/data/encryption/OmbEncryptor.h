#pragma once
// The data layer's text cipher: AES-256-CBC with PKCS#7 over the text's UTF-8 bytes, written as
// one line of Base64. The key is a 32-character text given by the caller (every caller passes
// the one build key, DataCipherSettings::key()); the IV is the settings' one for every message.
// Empty text maps to empty text both ways without touching the cipher.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/encryption/IEncryptor.h"

namespace ombrix::data {

class OmbEncryptor final : public IEncryptor {
public:
    // An empty key is an argument error "Invalid key: Key cannot be null or empty.", one of
    // another length than 32 characters "Invalid key: Key length must be 32."; both name the
    // parameter "key".
    explicit OmbEncryptor(std::string_view key);

    std::string EncryptString(std::string_view plainInput) const override;
    std::string DecryptString(std::string_view cipherText) const override;

private:
    std::vector<uint8_t> _key;
};

}  // namespace ombrix::data
