/*
 * Enciphers and deciphers text through the data layer's shared functions, fetching the key anew
 * for each call, and makes MD5 digests that need no key.
 */
#include "foundation/data/encryption/EncryptionTool.h"

#include "foundation/data/encryption/DataCipherSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

namespace ombrix::utilities::encryption {

namespace {

std::vector<uint8_t> buildKey() {
    const auto key = data::DataCipherSettings::key();
    return std::vector<uint8_t>(key.begin(), key.end());
}

}  // namespace

std::string EncryptionTool::EncryptString(std::string_view plainInput) const {
    // The Base64 step belongs here because encipherText returns raw bytes; DecryptString has none
    // since decipherText decodes its input.
    return platform::crypto::base64Encode(data::encipherText(buildKey(), plainInput));
}

std::string EncryptionTool::DecryptString(std::string_view cipherText) const {
    return data::decipherText(buildKey(), cipherText);
}

std::string EncryptionTool::CreateMD5(std::string_view input) const {
    const auto* bytes = reinterpret_cast<const uint8_t*>(input.data());
    return platform::crypto::base64Encode(platform::crypto::md5(std::span(bytes, input.size())));
}

}  // namespace ombrix::utilities::encryption
