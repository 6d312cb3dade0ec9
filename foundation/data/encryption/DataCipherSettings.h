#pragma once
// The key and IV of the data layer's cipher, read from the settings "crypto.dataKey" (a text of
// 32 ASCII characters whose bytes are the AES-256 key) and "crypto.dataIV" (Base64 of 16 bytes).
// One value for the whole program: every save file, cache and backup uses it, so changing it
// makes every stored file unreadable. Neither value is ever written to a log or a message.
#include <cstdint>
#include <string>
#include <vector>

namespace ombrix::data {

class DataCipherSettings {
public:
    static constexpr const char* KeySetting = "crypto.dataKey";
    static constexpr const char* IvSetting = "crypto.dataIV";

    // A missing setting is a runtime error that names the setting, never its value.
    static std::string key();
    // A missing setting, or one that is not Base64 of 16 bytes, is a runtime error.
    static std::vector<uint8_t> iv();
};

// AES-256-CBC with PKCS#7 under the settings' IV, shared by the two text ciphers of the data
// layer. The key is checked by the caller.
std::vector<uint8_t> encipherText(const std::vector<uint8_t>& key, std::string_view plainText);
// A text that is not Base64 is a format error; one that does not decipher under the key a
// runtime error. A leading byte-order mark is dropped.
std::string decipherText(const std::vector<uint8_t>& key, std::string_view cipherText);

}  // namespace ombrix::data
