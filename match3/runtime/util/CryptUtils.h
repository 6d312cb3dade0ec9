#pragma once
// The string cipher: text enciphered with AES-CBC (PKCS#7) and written as Base64, and back.
// The default key and IV are the settings "crypto.defaultKey" and "crypto.defaultIV" (Base64
// of 32 and 16 bytes); they are never written to a log.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match3/runtime/util/CryptKey.h"

namespace ombrix::gameplay::match3 {

class CryptUtils {
public:
    // Every failure reaches the caller: an empty text ("plainText"), a missing or badly sized
    // key or IV ("Key", "IV"), a default key that is not configured.
    static std::string Encrypt(std::string_view text);
    static std::string Encrypt(std::string_view text, const std::string& keyText);
    static std::string Encrypt(std::string_view text, const CryptKey& key);
    static std::string Encrypt(std::string_view text, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv);

    // None when the text does not decipher: empty, not Base64, a wrong key, bad padding, text
    // that is not UTF-8. A missing or badly sized key or IV is an argument error.
    static std::optional<std::string> Decrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text, const std::string& keyText);
    static std::optional<std::string> Decrypt(std::string_view text, const CryptKey& key);
    static std::optional<std::string> Decrypt(std::string_view text, const std::vector<uint8_t>& key,
                                              const std::vector<uint8_t>& iv);

    static std::vector<uint8_t> EncryptStringToBytesAes(std::string_view plainText, const std::vector<uint8_t>& key,
                                                        const std::vector<uint8_t>& iv);
    // The raw-bytes entry: any bytes at all (a fuzzer's input included) give a text or none,
    // never a failure, once the key and IV are present.
    static std::optional<std::string> DecryptStringFromBytesAes(std::span<const uint8_t> cipherText,
                                                                const std::vector<uint8_t>& key,
                                                                const std::vector<uint8_t>& iv);

    // The configured default key (made on first use; a missing or malformed setting fails).
    static const CryptKey& defaultKey();
};

}  // namespace ombrix::gameplay::match3
