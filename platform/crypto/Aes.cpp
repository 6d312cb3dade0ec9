/*
 * Both directions share one pass: run picks the cipher, feeds the whole input through a fresh
 * OpenSSL context and trims the output to what was written. A wrong key or IV size throws, while a
 * refusal by OpenSSL comes back as an empty optional. Encryption turns that into an exception;
 * decryption hands it on as its answer.
 */
#include "platform/crypto/Aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace platform::crypto {

namespace {

const EVP_CIPHER* cipherFor(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (iv.size() != 16) throw std::invalid_argument("IV");
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("Key");
    }
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> input) {
    const EVP_CIPHER* cipher = cipherFor(key, iv);
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32,
    // and so do 20.
    Bytes output(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // When decrypting, this step checks and strips the padding. A wrong key usually fails here,
    // but can pass by chance, so success does not prove the key.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

Bytes aesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain) {
    auto result = run(true, key, iv, plain);
    if (!result) throw std::runtime_error("AES encryption failed");
    return std::move(*result);
}

std::optional<Bytes> aesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % 16 != 0) {
        cipherFor(key, iv);  // argument errors first
        return std::nullopt;
    }
    return run(false, key, iv, cipher);
}

}  // namespace platform::crypto
