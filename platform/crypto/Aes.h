#pragma once
// AES in CBC mode with PKCS#7 padding, on OpenSSL's EVP interface. The key length picks
// AES-128, -192 or -256.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<uint8_t>;

// A key of another length than 16, 24 or 32 bytes is an argument error ("Key"); an IV of
// another length than 16 bytes too ("IV").
Bytes aesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain);
// None when the cipher text does not decipher with this key (bad length, bad padding). The same
// argument errors as aesCbcEncrypt.
std::optional<Bytes> aesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher);

}  // namespace platform::crypto
