#include "match3/runtime/util/CryptKey.h"

#include "core/extensions/ExtensionString.h"

namespace ombrix::gameplay::match3 {

std::map<std::string, std::shared_ptr<CryptKey>> CryptKey::keyStore;

namespace {

// The fixed values of the key-text generator. Changing any of them changes every key made from
// a key text, so texts enciphered before could no longer be read.
constexpr int64_t generatorSeed = 7'919;
constexpr int64_t generatorMultiplier = 48'271;
constexpr int64_t generatorDivisor = 7;
constexpr int64_t generatorAddend = 12'345;
constexpr int64_t generatorModulus = int64_t{1} << 31;
constexpr size_t generatedBytes = 48;

// 64-bit products wrap, as the generator was defined with wrapping arithmetic.
int64_t wrappingMultiply(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

std::vector<uint8_t> ByteGenerator(const std::u16string& units) {
    std::vector<uint8_t> bytes;
    bytes.reserve(generatedBytes);
    int64_t state = generatorSeed;
    for (size_t i = 0; i < generatedBytes; ++i) {
        const int64_t factor = i < units.size() ? wrappingMultiply(static_cast<int64_t>(units[i]), generatorMultiplier)
                                                : generatorMultiplier;
        state = wrappingMultiply(state, factor) / generatorDivisor + generatorAddend;
        state %= generatorModulus;
        bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(state) & 0xFF));
    }
    return bytes;
}

}  // namespace

std::shared_ptr<CryptKey> CryptKey::New(std::vector<uint8_t> key, std::vector<uint8_t> iv) {
    auto made = std::make_shared<CryptKey>();
    made->Key = std::move(key);
    made->IV = std::move(iv);
    return made;
}

std::shared_ptr<CryptKey> CryptKey::TextToKey(const std::string& keyText) {
    const auto bytes = ByteGenerator(brintel::extensions::ExtensionString::ToUtf16(keyText));
    return New(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 32),
               std::vector<uint8_t>(bytes.begin() + 32, bytes.end()));
}

std::shared_ptr<CryptKey> CryptKey::Get(const std::string& keyText) {
    auto& cached = keyStore[keyText];
    if (!cached) cached = TextToKey(keyText);
    return cached;
}

}  // namespace ombrix::gameplay::match3
