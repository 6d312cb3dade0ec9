#pragma once
// The developer tools' twin of the data layer's cipher: the same AES, key, IV and Base64, but
// the key is read from the build's setting at every call and empty text is enciphered like any
// other (one padding block). It also makes the Base64 MD5 digest the test panel compares a
// typed password with.
#include <string>
#include <string_view>

namespace ombrix::utilities::encryption {

class IEncryptor {
public:
    virtual ~IEncryptor() = default;
    virtual std::string EncryptString(std::string_view plainInput) const = 0;
    virtual std::string DecryptString(std::string_view cipherText) const = 0;
};

class EncryptionTool final : public IEncryptor {
public:
    std::string EncryptString(std::string_view plainInput) const override;
    std::string DecryptString(std::string_view cipherText) const override;
    // Base64 of the MD5 digest of the UTF-8 bytes (24 characters).
    std::string CreateMD5(std::string_view input) const;
};

}  // namespace ombrix::utilities::encryption
