/*
 * Enciphers text to Base64 and back through one chain of overloads. The short forms find a key,
 * either the configured default or one cached by CryptKey for a key text, and pass its bytes on to
 * the last overload. That one joins the Base64 step to the AES step. Bad arguments and settings
 * are thrown as exceptions, while text that cannot be deciphered comes back as an empty optional,
 * so callers must handle the two separately.
 */
#include "match3/runtime/util/CryptUtils.h"

#include <stdexcept>

#include "platform/base/Settings.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace ombrix::gameplay::match3 {

namespace {

// The decoded length is checked here, so a wrong setting is reported by its name rather than as a
// cipher failure later on.
std::vector<uint8_t> settingBytes(const std::string& key, size_t length) {
    const auto text = platform::Settings::get(key);
    if (!text) throw std::runtime_error("The setting " + key + " is missing");
    auto bytes = platform::crypto::base64Decode(*text);
    // The value itself is never part of the message.
    if (!bytes || bytes->size() != length)
        throw std::runtime_error("The setting " + key + " is not Base64 of " + std::to_string(length) + " bytes");
    return std::move(*bytes);
}

void requireKey(const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
    if (key.empty()) throw std::invalid_argument("Key");
    if (iv.empty()) throw std::invalid_argument("IV");
}

// UTF-8 that a decoder would accept: no stray continuation bytes, no truncated sequences, no
// over-long forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte tells how many bytes follow and gives the top bits of the code point.
            // For C3 A9 the lead leaves 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence must lie inside the text: a three-byte lead at index 1 of
        // a 3-byte text would need index 3.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by the number of following bytes, with the smallest code point that needs that
        // many. C0 80 decodes to 0, below 0x80, and is refused as over-long.
        static constexpr uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

const CryptKey& CryptUtils::defaultKey() {
    // A static local is initialised once, even with several threads calling. If a setting makes it
    // throw, it stays uninitialised and the next call tries again.
    static const std::shared_ptr<CryptKey> key =
        CryptKey::New(settingBytes("crypto.defaultKey", 32), settingBytes("crypto.defaultIV", 16));
    return *key;
}

std::vector<uint8_t> CryptUtils::EncryptStringToBytesAes(std::string_view plainText, const std::vector<uint8_t>& key,
                                                         const std::vector<uint8_t>& iv) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    requireKey(key, iv);
    const auto* bytes = reinterpret_cast<const uint8_t*>(plainText.data());
    return platform::crypto::aesCbcEncrypt(key, iv, std::span<const uint8_t>(bytes, plainText.size()));
}

std::optional<std::string> CryptUtils::DecryptStringFromBytesAes(std::span<const uint8_t> cipherText,
                                                                 const std::vector<uint8_t>& key,
                                                                 const std::vector<uint8_t>& iv) {
    // The key is checked before the text, so a missing key is reported even when the cipher text
    // is empty.
    requireKey(key, iv);
    if (cipherText.empty()) return std::nullopt;
    const auto plain = platform::crypto::aesCbcDecrypt(key, iv, cipherText);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    // The mark goes before validation, and a text made up of the mark alone gives an empty string,
    // not none.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // a byte-order mark is honoured
    // A wrong key can by chance leave valid padding, so the bytes are also refused when they are
    // not UTF-8.
    if (!validUtf8(text)) return std::nullopt;
    return text;
}

std::string CryptUtils::Encrypt(std::string_view text) { return Encrypt(text, defaultKey()); }

std::string CryptUtils::Encrypt(std::string_view text, const std::string& keyText) {
    return Encrypt(text, *CryptKey::Get(keyText));
}

std::string CryptUtils::Encrypt(std::string_view text, const CryptKey& key) { return Encrypt(text, key.Key, key.IV); }

std::string CryptUtils::Encrypt(std::string_view text, const std::vector<uint8_t>& key,
                                const std::vector<uint8_t>& iv) {
    return platform::crypto::base64Encode(EncryptStringToBytesAes(text, key, iv));
}

std::optional<std::string> CryptUtils::Decrypt(std::string_view text) { return Decrypt(text, defaultKey()); }

std::optional<std::string> CryptUtils::Decrypt(std::string_view text, const std::string& keyText) {
    return Decrypt(text, *CryptKey::Get(keyText));
}

std::optional<std::string> CryptUtils::Decrypt(std::string_view text, const CryptKey& key) {
    return Decrypt(text, key.Key, key.IV);
}

std::optional<std::string> CryptUtils::Decrypt(std::string_view text, const std::vector<uint8_t>& key,
                                               const std::vector<uint8_t>& iv) {
    // Checked before decoding, so that a missing key throws even for text that is not Base64.
    requireKey(key, iv);
    const auto bytes = platform::crypto::base64Decode(text);
    if (!bytes) return std::nullopt;
    return DecryptStringFromBytesAes(*bytes, key, iv);
}

}  // namespace ombrix::gameplay::match3
