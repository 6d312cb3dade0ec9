/*
 * Reads the cipher's key and IV from the settings and runs AES-CBC over texts with them. The two
 * directions are not symmetrical: encipherText returns raw bytes that its caller must encode,
 * while decipherText takes Base64 and decodes it itself. The IV is read again on every call.
 */
#include "foundation/data/encryption/DataCipherSettings.h"

#include <stdexcept>

#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace ombrix::data {

namespace {

constexpr size_t IvBytes = 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string required(const char* name) {
    auto value = platform::Settings::get(name);
    if (!value) throw std::runtime_error(std::string("The setting ") + name + " is missing");
    return std::move(*value);
}

}  // namespace

std::string DataCipherSettings::key() { return required(KeySetting); }

std::vector<uint8_t> DataCipherSettings::iv() {
    // 16 bytes are 24 Base64 characters; the check is on the decoded length, not on the text's.
    auto bytes = platform::crypto::base64Decode(required(IvSetting));
    if (!bytes || bytes->size() != IvBytes)
        throw std::runtime_error(std::string("The setting ") + IvSetting + " is not Base64 of 16 bytes");
    return std::move(*bytes);
}

// Padding always adds 1 to 16 bytes: a text of 5 bytes gives 16, one of 16 gives 32.
std::vector<uint8_t> encipherText(const std::vector<uint8_t>& key, std::string_view plainText) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(plainText.data());
    return platform::crypto::aesCbcEncrypt(key, DataCipherSettings::iv(), std::span(bytes, plainText.size()));
}

std::string decipherText(const std::vector<uint8_t>& key, std::string_view cipherText) {
    const auto cipher = platform::crypto::base64Decode(cipherText);
    if (!cipher) throw platform::FormatException("The input is not a valid Base-64 string.");
    const auto plain = platform::crypto::aesCbcDecrypt(key, DataCipherSettings::iv(), *cipher);
    if (!plain) throw std::runtime_error("Padding is invalid and cannot be removed.");
    std::string text(plain->begin(), plain->end());
    // The mark is three bytes in UTF-8 and only one is removed, at the very start.
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

}  // namespace ombrix::data
