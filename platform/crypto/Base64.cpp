/*
 * Converts whole buffers with OpenSSL's block coder and does the length work around it. Decoding
 * checks the form of the text first, then drops the bytes that stand for padding. Malformed text
 * gives no value, while empty text gives an empty result.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace platform::crypto {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string base64Encode(std::span<const uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 8. The NUL that
    // EVP_EncodeBlock appends lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
        if (!isSpace(c)) compact.push_back(c);
    if (compact.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return std::nullopt;
    for (size_t i = 0; i + padding < compact.size(); ++i)
        if (!isAlphabet(compact[i])) return std::nullopt;
    std::vector<uint8_t> bytes(compact.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" reports 3, and less 2 that
    // leaves 1.
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}

}  // namespace platform::crypto
