#pragma once
// A key and initialisation vector for the string cipher: given as bytes, or derived from a
// key text (and then cached for the process).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ombrix::gameplay::match3 {

class CryptKey {
public:
    std::vector<uint8_t> Key;  // 32 bytes for AES-256
    std::vector<uint8_t> IV;   // 16 bytes

    static std::shared_ptr<CryptKey> New(std::vector<uint8_t> key, std::vector<uint8_t> iv);
    // The key derived from the text, the same object for the same text.
    static std::shared_ptr<CryptKey> Get(const std::string& keyText);
    // 48 bytes from the text's UTF-16 units: the first 32 the key, the next 16 the IV.
    static std::shared_ptr<CryptKey> TextToKey(const std::string& keyText);

private:
    static std::map<std::string, std::shared_ptr<CryptKey>> keyStore;
};

}  // namespace ombrix::gameplay::match3
