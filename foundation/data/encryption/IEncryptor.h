#pragma once
// The data layer's text cipher as its users see it: model files, configuration caches, offer
// caches and cloud-save backups all encipher through it.
#include <string>
#include <string_view>

namespace ombrix::data {

class IEncryptor {
public:
    virtual ~IEncryptor() = default;
    // The Base64 text of the enciphered UTF-8 bytes.
    virtual std::string EncryptString(std::string_view plainInput) const = 0;
    // The plain text; a text that is not Base64 or not this key's cipher text is an error.
    virtual std::string DecryptString(std::string_view cipherText) const = 0;
};

}  // namespace ombrix::data
